#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Collects what the code under test prints with printf between construction and take().
class CConsoleCapture {
public:
    CConsoleCapture() {
        std::fflush(stdout);
        testing::internal::CaptureStdout();
    }
    ~CConsoleCapture() {
        if (!taken_) take();
    }
    CConsoleCapture(const CConsoleCapture&) = delete;
    CConsoleCapture& operator=(const CConsoleCapture&) = delete;

    std::string take() {
        std::fflush(stdout);
        taken_ = true;
        return testing::internal::GetCapturedStdout();
    }

private:
    bool taken_ = false;
};

// Number of non-overlapping occurrences of needle in text.
inline int countOccurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    for (size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}
