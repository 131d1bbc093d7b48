# Sources of the sense tables and action scripts.
list(APPEND QUOR_LEXICON_SOURCES
)
