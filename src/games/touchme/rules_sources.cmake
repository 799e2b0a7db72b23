# TouchMe's rules on plain data and its manager's catalogue of object kinds, for the rules library
# (no runtime): src/CMakeLists.txt adds every game folder's list.
list(APPEND FLORBIN_RULES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/touchme_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touchme_manager.cpp)
