#pragma once
// Adds the goods window 出售設定 to the window catalog.
namespace goods_catalogue {
void registerWindows();
}
