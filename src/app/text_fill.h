// A translated text with named places ("{folder}") filled in: each place by its value, once, in
// one pass, so that a value holding a place's name is never filled again.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::string fillIn(const std::string& text, const std::vector<std::pair<std::string, std::string>>& places);
