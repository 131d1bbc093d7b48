quor_add_tests(phrase_tests
  SOURCES head_tags_test.cpp pair_slots_test.cpp pair_words_test.cpp run_phrases_test.cpp
          complement_phrases_test.cpp slot_distribution_test.cpp core_pair_phrases_test.cpp
          long_words_test.cpp
  LIBRARIES quor_analysis)
