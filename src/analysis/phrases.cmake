# Sources of the phrase assembly: head tags, pair slots and pair words, the run walk of the
# run, complement and tagged phrases, slot distribution and core pair phrases.
list(APPEND QUOR_ANALYSIS_SOURCES
  phrase_inputs.cpp
  head_tags.cpp
  pair_slots.cpp
  run_walk.cpp
  slot_distribution.cpp
  core_pair_phrases.cpp
)
