// Checks pixels of PNG pictures: reads lines "file x y rrggbb" from standard input and
// compares each with the picture DIR/file; an "x" in the expected colour matches any digit
// there (a shaded surface of a known hue). A line "file absent" checks that no such file
// is there. Exits 1 when a picture is missing, a pixel differs or an absent file is there.
// Usage: png_pixels DIR
#include <stb_image.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgb{nullptr, stbi_image_free};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_pixels DIR < checks\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::map<std::string, Picture> pictures;
    bool fail = false;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string name, want;
        int x = 0, y = 0;
        if (std::istringstream absent(line); absent >> name >> want && want == "absent") {
            if (std::FILE* f = std::fopen((dir + "/" + name).c_str(), "rb")) {
                std::fclose(f);
                std::printf("%s is there, expected absent\n", name.c_str());
                fail = true;
            }
            continue;
        }
        if (!(in >> name >> x >> y >> want)) continue;
        auto [it, fresh] = pictures.try_emplace(name);
        Picture& p = it->second;
        if (fresh) {
            int channels = 0;
            p.rgb.reset(stbi_load((dir + "/" + name).c_str(), &p.width, &p.height, &channels, 3));
        }
        if (!p.rgb) {
            std::printf("missing snapshot %s\n", name.c_str());
            fail = true;
            continue;
        }
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
            std::printf("%s (%d, %d) lies outside the picture\n", name.c_str(), x, y);
            fail = true;
            continue;
        }
        const unsigned char* px = p.rgb.get() + (static_cast<std::size_t>(y) * p.width + x) * 3;
        char got[7];
        std::snprintf(got, sizeof got, "%02x%02x%02x", px[0], px[1], px[2]);
        for (char& c : want) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        bool same = want.size() == 6;
        for (std::size_t i = 0; same && i < 6; ++i) same = want[i] == 'x' || want[i] == got[i];
        if (!same) {
            std::printf("%s (%d, %d) is %s, expected %s\n", name.c_str(), x, y, got, want.c_str());
            fail = true;
        }
    }
    return fail ? 1 : 0;
}
