#pragma once
// The repair window 維修視窗: repair orders received, repaired and collected.
namespace repairs {
// Adds 維修視窗 to the window catalog.
void registerWindows();
}  // namespace repairs
