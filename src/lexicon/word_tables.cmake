# Sources of the category, collocation and follow-up tables.
list(APPEND QUOR_LEXICON_SOURCES
  word_tables.cpp
)
