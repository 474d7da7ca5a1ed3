// The drawn pictures: their sizes at every pixel ratio, the colours the game relies on, and what
// they say: the title's words and each die's pips.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <vector>

#include "ui/Artwork.h"

namespace tavorin {
namespace {

// The colour at logical point (x, y) of a picture drawn at `dpr`.
QColor at(const QImage& img, int x, int y) {
    const qreal dpr = img.devicePixelRatio();
    return img.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

int countPixels(const QImage& img, const std::function<bool(const QColor&)>& match) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += match(img.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool strongRed(const QColor& c) {
    return c.alpha() == 255 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

class ArtworkAtRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(ArtworkAtRatio, EveryPictureHasItsLogicalSizeInDevicePixels) {
    const qreal dpr = GetParam();
    for (Pic p : {Pic::Title, Pic::Board, Pic::CheckerM, Pic::CheckerC, Pic::Blank, Pic::Die1,
                  Pic::Die2, Pic::Die3, Pic::Die4, Pic::Die5, Pic::Die6}) {
        const QPixmap pm = art::draw(p, dpr);
        const Size s = pictureSize(p);
        SCOPED_TRACE(static_cast<int>(p));
        EXPECT_EQ(pm.width(), qRound(s.w * dpr));
        EXPECT_EQ(pm.height(), qRound(s.h * dpr));
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(s.w, s.h));
    }
    EXPECT_TRUE(art::draw(Pic::None, dpr).isNull());
}

TEST_P(ArtworkAtRatio, TitleIsGreenWithAYellowNameAndBlueSides) {
    const QImage img = art::draw(Pic::Title, GetParam()).toImage();
    EXPECT_EQ(at(img, 500, 600), QColor(0, 128, 0));
    EXPECT_EQ(at(img, 20, 250), QColor(0, 128, 0));
    int yellow = 0, blue = 0;
    for (int x = 0; x < 1000; ++x) {
        const QColor c = at(img, x, 172);
        yellow += c.red() > 220 && c.green() > 180 && c.blue() < 100;
        const QColor d = at(img, x, 437);
        if (d.blue() > 150 && d.red() < 120 && d.green() < 170) {
            ++blue;
            EXPECT_TRUE((x >= 95 && x <= 240) || (x >= 620 && x <= 770)) << "blue at x " << x;
        }
    }
    EXPECT_GT(yellow, 100);  // the name crosses this row
    EXPECT_GT(blue, 40);     // so do YOU and CPU
}

// The blue lettering of `area` (logical pixels) of a picture, cut to its bounding box: 255
// where a letter is.
QImage lettering(const QImage& img, QRect area) {
    const qreal dpr = img.devicePixelRatio();
    const QRect device(qRound(area.x() * dpr), qRound(area.y() * dpr), qRound(area.width() * dpr),
                       qRound(area.height() * dpr));
    const auto blue = [](const QColor& c) {
        return c.blue() > 150 && c.red() < 120 && c.green() < 170;
    };
    QRect box;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (blue(img.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (blue(img.pixelColor(box.x() + x, box.y() + y)))
                mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

// How well a mask of lettering reads as `word`: the word set in a bold serif and stretched over
// the mask's box, and the share of letter pixels the two have in common (intersection over
// union). The right word scores well above a wrong one of the same length.
double readsAs(const QImage& mask, const QString& word) {
    QPainterPath path;
    path.addText(0, 0, QFont("DejaVu Serif", 100, QFont::Bold), word);
    const QRectF b = path.boundingRect();
    QImage set(mask.size(), QImage::Format_Grayscale8);
    set.fill(0);
    QPainter p(&set);
    p.scale(mask.width() / b.width(), mask.height() / b.height());
    p.translate(-b.topLeft());
    p.fillPath(path, Qt::white);
    p.end();
    int both = 0, either = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const bool m = qGray(mask.pixel(x, y)) > 127, s = qGray(set.pixel(x, y)) > 127;
            both += m && s;
            either += m || s;
        }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// Under the player's die the title says YOU, under COM's it says CPU.
TEST_P(ArtworkAtRatio, TitleNamesTheTwoSides) {
    const QImage img = art::draw(Pic::Title, GetParam()).toImage();
    const struct {
        QRect area;
        QString word, other;
    } cases[] = {{{90, 400, 155, 75}, "YOU", "CPU"}, {{615, 400, 160, 75}, "CPU", "YOU"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const QImage mask = lettering(img, c.area);
        ASSERT_FALSE(mask.isNull());
        const double word = readsAs(mask, c.word), other = readsAs(mask, c.other);
        EXPECT_GT(word, other + 0.2) << word << " against " << other;
    }
}

TEST_P(ArtworkAtRatio, BoardPointsAlternateFromALightTopLeftAndDarkBottomLeft) {
    const QImage img = art::draw(Pic::Board, GetParam()).toImage();
    const QColor light(255, 255, 128), black(0, 0, 0), green(0, 128, 0);
    EXPECT_EQ(at(img, 36, 100), light);              // point 13, top left
    EXPECT_EQ(at(img, 93, 100), black);              // point 14
    EXPECT_EQ(at(img, 36, 520), black);              // point 12, bottom left
    EXPECT_EQ(at(img, 729, 520), light);             // point 1, bottom right
    EXPECT_EQ(at(img, 729, 100), black);             // point 24, top right
    EXPECT_EQ(at(img, 5, 300), QColor(64, 128, 0));  // frame
    EXPECT_EQ(at(img, 900, 300), green);             // right of the board
    EXPECT_EQ(at(img, 400, 640), green);             // under the board
}

TEST_P(ArtworkAtRatio, CheckersAreOpaqueBallsOnTransparency) {
    const qreal dpr = GetParam();
    const QImage m = art::draw(Pic::CheckerM, dpr).toImage();
    const QImage c = art::draw(Pic::CheckerC, dpr).toImage();
    const QColor mc = at(m, 16, 16), cc = at(c, 16, 16);
    EXPECT_EQ(mc.alpha(), 255);
    EXPECT_GT(mc.green(), mc.red() + 60);
    EXPECT_GT(mc.green(), mc.blue() + 60);
    EXPECT_EQ(cc.alpha(), 255);
    EXPECT_GT(cc.red(), cc.green() + 100);
    for (const QImage& img : {m, c})
        EXPECT_EQ(at(img, 0, 0).alpha(), 0);

    const QImage blank = art::draw(Pic::Blank, dpr).toImage();
    EXPECT_EQ(countPixels(blank, [](const QColor& px) { return px.alpha() != 0; }), 0);
}

TEST_P(ArtworkAtRatio, OnlyTheSinglePipIsRed) {
    for (int pips = 1; pips <= 6; ++pips) {
        const QImage img =
            art::draw(static_cast<Pic>(static_cast<int>(Pic::Die1) + pips - 1), GetParam())
                .toImage();
        SCOPED_TRACE(pips);
        EXPECT_EQ(at(img, 0, 0).alpha(), 0);
        EXPECT_EQ(countPixels(img, strongRed) > 0, pips == 1);
    }
}

// The separate blobs of pixels that match, 8-connected, of at least `minArea` pixels each.
int countBlobs(const QImage& img, const std::function<bool(const QColor&)>& match, int minArea) {
    const int w = img.width(), h = img.height();
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    int blobs = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[static_cast<size_t>(y0 * w + x0)] || !match(img.pixelColor(x0, y0))) continue;
            int area = 0;
            std::vector<QPoint> todo{{x0, y0}};
            seen[static_cast<size_t>(y0 * w + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++area;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h) continue;
                        char& s = seen[static_cast<size_t>(y * w + x)];
                        if (s || !match(img.pixelColor(x, y))) continue;
                        s = 1;
                        todo.push_back({x, y});
                    }
            }
            blobs += area >= minArea;
        }
    return blobs;
}

// A pip's hollow: dark ink, or the red of the single pip; the die's grey faces and its outline
// are lighter.
bool pipInk(const QColor& c) {
    return c.alpha() == 255 && (std::max({c.red(), c.green(), c.blue()}) < 80 || strongRed(c));
}

TEST_P(ArtworkAtRatio, EachDieShowsItsNumberOfPips) {
    const qreal dpr = GetParam();
    for (int pips = 1; pips <= 6; ++pips) {
        const QImage img =
            art::draw(static_cast<Pic>(static_cast<int>(Pic::Die1) + pips - 1), dpr).toImage();
        EXPECT_EQ(countBlobs(img, pipInk, qRound(4 * dpr * dpr)), pips);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ArtworkAtRatio, ::testing::Values(1.0, 2.0));

TEST(ArtworkIcon, IsADieWithARedPipOnTransparency) {
    for (int px : {32, 256}) {
        const QImage img = art::drawIcon(px);
        EXPECT_EQ(img.size(), QSize(px, px));
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
        EXPECT_GT(countPixels(img, strongRed), 0);
    }
}

TEST(ArtworkIcon, SvgIsAWellFormedSvgDocument) {
    QXmlStreamReader xml(art::iconSvg());
    bool sawSvg = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") sawSvg = true;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sawSvg);
}

}  // namespace
}  // namespace tavorin

int main(int argc, char** argv) {
    // No display needed: the tests draw offscreen, also when ctest lists them at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
