// The pictures these windows take from the shared picture store.
#include "data_store/windows/pictures.h"
#include "ui_common/picture_store.h"

namespace sys_pictures {

platform::Picture 圖庫圖(const QString& 名稱, int 索引) { return ui::圖庫::圖(名稱, 索引); }

}  // namespace sys_pictures
