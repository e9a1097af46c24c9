# The fuzz targets (see targets.h), shared by the fuzz build and the smoke
# tests of the main build.
set(SHOP_FUZZ_TARGETS records slices goods stock settings month members customers print options
    address_book settlement
    offers purchases payments repairs receipt_headings)
