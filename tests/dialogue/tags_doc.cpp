// Writes docs/tags.md from the program's own tables (tags_document.h).
//   tags_doc FILE          writes the list to FILE
//   tags_doc --check FILE  fails when FILE differs from the list the tables give
#include <functional>
#include <string>

#include "support/generated_doc.h"
#include "tags_document.h"

int main(int argc, char** argv) {
    using namespace quor::dialogue::testing;
    return quor::testing::writeOrCheckDoc(argc, argv, "tags_doc", tagsDocRegenerate,
                                          std::function<std::string()>(tagsDocument));
}
