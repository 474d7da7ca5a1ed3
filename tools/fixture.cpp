// What the scripts take from the game itself, so that none writes a text or a saved game of its
// own:
//
//   fixture text NAME            the text NAME of the table of texts (windowTitle, openTitle...),
//                                in the language the game chooses from the same environment;
//   fixture text NAME:N          a text that counts (stepsToMove, movesLeft) written for N
//   fixture savegame [SET...]    a saved game, as Save As writes it, on standard output
//
// A saved game starts from a record with every saved field 0 and empty boards; each SET is
//   com=I:N,I:N...  mine=I:N,...   the checkers of a side on its own indexes
//   dice=A,B,C,D                   the four dice entries
//   FIELD=N                        one field by its name (movesLeft=2, comBar=0, myOff=1...)
//   FIELD=                         a field that may hold no value, without one
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/Language.h"
#include "core/Texts.h"
#include "io/SavedGame.h"

namespace {

using tavorin::GameState;
using tavorin::Opt16;
using tavorin::Texts;

const struct {
    const char* name;
    std::string_view Texts::*field;
} kTexts[] = {
    {"windowTitle", &Texts::windowTitle},
    {"openTitle", &Texts::openTitle},
    {"saveTitle", &Texts::saveTitle},
    {"proposedName", &Texts::proposedName},
    {"musicFiles", &Texts::musicFiles},
    {"gameFiles", &Texts::gameFiles},
    {"menuFile", &Texts::menuFile},
    {"menuEdit", &Texts::menuEdit},
    {"menuOption", &Texts::menuOption},
    {"menuVersion", &Texts::menuVersion},
    {"yourTurn", &Texts::yourTurn},
    {"yourTurnFirst", &Texts::yourTurnFirst},
    {"refused", &Texts::refused},
    {"youMoved", &Texts::youMoved},
    {"comMoved", &Texts::comMoved},
    {"a11yTitleHint", &Texts::a11yTitleHint},
    {"a11yBoard", &Texts::a11yBoard},
    {"a11yPoint", &Texts::a11yPoint},
    {"notASavedGame", &Texts::notASavedGame},
};
// Texts that count, written for a number: "stepsToMove:5".
const struct {
    const char* name;
    tavorin::Plural Texts::*field;
} kCounts[] = {
    {"stepsToMove", &Texts::stepsToMove},
    {"movesLeft", &Texts::movesLeft},
};

const struct {
    const char* name;
    int16_t GameState::*field;
} kNumbers[] = {
    {"rollTicks", &GameState::rollTicks},
    {"turnState", &GameState::turnState},
    {"myBar", &GameState::myBar},
    {"myOff", &GameState::myOff},
    {"comBestScore", &GameState::comBestScore},
    {"comEntryState", &GameState::comEntryState},
    {"comBearOffDone", &GameState::comBearOffDone},
};

const struct {
    const char* name;
    Opt16 GameState::*field;
} kOptionals[] = {
    {"movesLeft", &GameState::movesLeft},
    {"comBar", &GameState::comBar},
    {"comOff", &GameState::comOff},
    {"comCanBearOff", &GameState::comCanBearOff},
    {"myCanBearOff", &GameState::myCanBearOff},
    {"comBestFrom", &GameState::comBestFrom},
    {"comScore", &GameState::comScore},
    {"comBestDie", &GameState::comBestDie},
};

[[noreturn]] void usage(const std::string& why) {
    std::cerr << "fixture: " << why
              << "\nusage: fixture text NAME | fixture savegame [SET...] | fixture sets\n";
    std::exit(2);
}

int16_t number(const std::string& text) {
    try {
        size_t used = 0;
        const int v = std::stoi(text, &used);
        if (used == text.size() && v >= -32768 && v <= 32767) return static_cast<int16_t>(v);
    } catch (const std::exception&) {
    }
    usage("not a number: \"" + text + "\"");
}

// "I:N,I:N" into a board of one side.
void setBoard(std::array<int16_t, 24>& board, const std::string& list) {
    board = {};
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const size_t colon = item.find(':');
        const int16_t index = number(item.substr(0, colon));
        if (colon == std::string::npos || index < 0 || index > 23) usage("not I:N: " + item);
        board[static_cast<size_t>(index)] = number(item.substr(colon + 1));
    }
}

void set(GameState& s, const std::string& name, const std::string& value) {
    if (name == "com") return setBoard(s.comBoard, value);
    if (name == "mine") return setBoard(s.myBoard, value);
    if (name == "dice") {
        std::istringstream in(value);
        std::string v;
        for (auto& d : s.diceMoves) {
            if (!std::getline(in, v, ',')) usage("dice takes four entries");
            d = number(v);
        }
        return;
    }
    for (const auto& f : kNumbers) {
        if (name == f.name) {
            s.*f.field = number(value);
            return;
        }
    }
    for (const auto& f : kOptionals) {
        if (name == f.name) {
            if (value.empty()) {
                (s.*f.field).reset();
            } else {
                s.*f.field = number(value);
            }
            return;
        }
    }
    usage("no saved field named " + name);
}

GameState allZero() {
    GameState s;
    for (const auto& f : kOptionals)
        s.*f.field = 0;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "text" && argc == 3) {
        const tavorin::Language language = tavorin::chooseLanguage(tavorin::localeVariables());
        tavorin::useLanguage(language, TAVORIN_BUILD_LOCALEDIR);
        for (const auto& t : kTexts) {
            if (std::string_view(argv[2]) == t.name) {
                std::cout << tavorin::texts().*t.field << '\n';
                return 0;
            }
        }
        const std::string_view arg = argv[2];
        const size_t colon = arg.find(':');
        for (const auto& c : kCounts) {
            if (arg.substr(0, colon) == c.name && colon != std::string_view::npos) {
                const Texts& t = tavorin::texts();
                std::cout << t.count(t.*c.field, std::atoi(argv[2] + colon + 1)) << '\n';
                return 0;
            }
        }
        usage(std::string("no text named ") + argv[2]);
    }
    if (command == "sets") {
        // Every set of texts, with a LANG that gets it: "C" for the one a plain locale gets.
        const tavorin::Language plain = tavorin::chooseLanguage({"", "", "", "C"});
        for (const tavorin::Language l : tavorin::kLanguages) {
            const std::string code(tavorin::languageCode(l));
            std::cout << code << ' ' << (l == plain ? "C" : code + ".UTF-8") << '\n';
        }
        return 0;
    }
    if (command != "savegame") usage("no command " + command);
    GameState s = allZero();
    for (int i = 2; i < argc; ++i) {
        const std::string set_ = argv[i];
        const size_t eq = set_.find('=');
        if (eq == std::string::npos) usage("not NAME=VALUE: " + set_);
        set(s, set_.substr(0, eq), set_.substr(eq + 1));
    }
    std::cout << tavorin::formatSavedGame(s);
    return 0;
}
