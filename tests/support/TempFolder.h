/*
 * Gives each test its own folder, made under /tmp by mkdtemp in SetUp and deleted with all its
 * contents in TearDown. Helpers build paths inside it, write and read raw bytes, and list the
 * names it holds.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "io/FileRead.h"

namespace tavorin {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing six X's in place with a unique suffix, so the name must be
        // a writable array ending in exactly those characters.
        char name[] = "/tmp/tavorin-savefile-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static void put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string contents(const std::string& path) {
        std::string bytes;
        // A read error fails the test without stopping it, and whatever is in bytes is still
        // returned.
        const auto error = readFileStart(path, bytes);
        EXPECT_FALSE(error) << *error;
        return bytes;
    }
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename());
        return names;
    }

    fs::path dir_;
};

}  // namespace tavorin
