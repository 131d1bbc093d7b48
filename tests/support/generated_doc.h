// The command line of the lists generated from the program's tables (docs/*.md):
//   PROGRAM FILE          writes the list to FILE
//   PROGRAM --check FILE  fails when FILE differs from the list the tables give
// The list is built in GBK, as every text of the program, and written as UTF-8.
#pragma once
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace quor::testing {

// `regenerate` is the command that writes the file again, named when it is stale.
inline int writeOrCheckDoc(int argc, char** argv, const char* program, std::string_view regenerate,
                           const std::string& gbkDocument) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (!(argc == 2 || (argc == 3 && mode == "--check"))) {
        std::fprintf(stderr, "usage: %s [--check] FILE\n", program);
        return 2;
    }
    const char* path = argv[argc - 1];
    const auto text = platform::gbkToUtf8Strict(gbkDocument);
    if (!text) {
        std::fprintf(stderr, "%s: the list is not GBK text\n", program);
        return 1;
    }
    if (mode == "--check") {
        std::ifstream in(path, std::ios::binary);
        const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad() || onDisk != *text) {
            std::fprintf(stderr, "%s: %s is not what the tables give: run %s\n", program, path,
                         std::string(regenerate).c_str());
            return 1;
        }
        return 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path);
        return 1;
    }
    return 0;
}

// The same for a list whose building may find the tables at odds with what it says
// (std::logic_error): that is said and fails as a stale list does.
inline int writeOrCheckDoc(int argc, char** argv, const char* program, std::string_view regenerate,
                           const std::function<std::string()>& buildGbkDocument) {
    try {
        return writeOrCheckDoc(argc, argv, program, regenerate, buildGbkDocument());
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "%s: %s\n", program, platform::gbkToUtf8(e.what()).c_str());
        return 1;
    }
}

// The items with `separator` between them, and `last` before the last one.
inline std::string joined(const std::vector<std::string>& items, std::string_view separator = ", ",
                          std::string_view last = " and ") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? last : separator;
        text += items[i];
    }
    return text;
}

}  // namespace quor::testing
