/*
 * Gives tests a temporary directory and a converter that exports to real files. Export loads a
 * source and then writes its pages, so a test first puts the source on disk with Write and
 * afterwards checks the outcome with Read and Listing.
 */
#pragma once

#include "quillmere/converter.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Exports on disk, in a fresh directory.
class DiskFailuresTest : public ::testing::Test {
protected:
    void Write(const std::filesystem::path& path, const std::string& bytes) { WriteFile(path, bytes); }
    std::string Read(const std::filesystem::path& path) { return ReadFile(path); }
    ExportResult Export(const std::filesystem::path& source, int splitLevel = 0)
    {
        converter.Load(source.string());
        ExportOptions options;
        options.splitLevel = splitLevel;
        options.useStyleSheet = false;
        return converter.Export(options);
    }
    std::vector<std::string> Listing()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir temp;
    // Refers into temp, which therefore has to be declared before it.
    const std::filesystem::path& dir = temp.path;
    COutlineConverter converter;
};
