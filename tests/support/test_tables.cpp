/*
 * Allocates and frees the lexicon tables a test world refers to.
 */
#include "support/test_world.h"

#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"

namespace quor::testing {

TestTables::TestTables()
    : words_(std::make_unique<lexicon::WordTables>()), senses_(std::make_unique<lexicon::SenseTables>()) {}

// Defaulted here, since unique_ptr needs the complete table types to delete them.
TestTables::~TestTables() = default;

}  // namespace quor::testing
