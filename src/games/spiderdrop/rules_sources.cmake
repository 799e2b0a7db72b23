# SpiderDrop's rules on plain data and its manager's draws and points bands, for the rules library
# (no runtime): src/CMakeLists.txt adds every game folder's list.
list(APPEND FLORBIN_RULES_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/spider_drop_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spider_drop_manager.cpp)
