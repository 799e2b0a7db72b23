# SwipeMe's rules on plain data, for the rules library (no runtime): src/CMakeLists.txt adds
# every game folder's list.
list(APPEND FLORBIN_RULES_SOURCES ${CMAKE_CURRENT_LIST_DIR}/swipe_me_rules.cpp)
