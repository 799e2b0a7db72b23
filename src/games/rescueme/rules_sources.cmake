# RescueMe's rules on plain data (the board, the best of a run) and its manager's catalogue, for
# the rules library (no runtime): src/CMakeLists.txt adds every game folder's list.
list(APPEND FLORBIN_RULES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/rescue_me_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rescue_me_best.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rescue_me_manager.cpp)
