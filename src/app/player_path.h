// Paths as the player reads them: what lies under the home folder is written from "~".
#pragma once
#include <optional>
#include <string>

// A home folder as a value of HOME: the folder when it is absolute (without a trailing slash),
// else "", which means no home.
std::string homeFolderFrom(const std::optional<std::string>& home);
// The process's home folder (HOME), as homeFolderFrom takes it.
std::string processHomeFolder();

// `path` with the home folder written as "~" ("/home/ann/Pictures/x.jpg" -> "~/Pictures/x.jpg");
// as it is when it lies outside `home` or there is no home ("").
std::string pathForPlayer(const std::string& path, const std::string& home);
