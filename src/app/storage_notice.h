// What the player is told when progress cannot be kept: one sentence for each kind of trouble
// the settings store meets, naming the data folder, shown once per run as a lasting notice.
#pragma once
#include <string>

namespace eng {
struct StoreTrouble;
}

// The sentence for a trouble ("" for none); `folder` is the data folder as the player reads it
// ("~/.local/share/florbin").
std::string storageNoticeText(const eng::StoreTrouble& trouble, const std::string& folder);
// Tells the player of the store's trouble in a lasting notice (it stays until read): at once
// when it is already known (the first scene), else when it comes.
void tellStorageTrouble();
