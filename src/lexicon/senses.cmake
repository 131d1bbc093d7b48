# Sources of the sense tables and action scripts.
list(APPEND QUOR_LEXICON_SOURCES
  script_writer.cpp
  shared_handlers.cpp
  robot_behaviours.cpp
  sense_tables.cpp
  verb_sense_table.cpp
  lesser_verb_tables.cpp
  pronoun_tables.cpp
  scene_table.cpp
  noun_class_tables.cpp
  numeral_tables.cpp
  adverb_tables.cpp
  particle_tables.cpp
)
