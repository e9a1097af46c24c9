#pragma once
// Everything of the shared data store in one include.
#include "data_store/files.h"
#include "data_store/goods_stock.h"
#include "data_store/repair.h"
#include "data_store/sales_files.h"
#include "data_store/settings.h"
#include "data_store/store.h"
#include "data_store/text.h"
