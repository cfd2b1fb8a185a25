#include <cstddef>
#include <cstdint>

namespace karvelo {

extern const int32_t kGlyphTableData[];
extern const size_t kGlyphTableDataSize;

const int32_t kGlyphTableData[] = {
    2001, 2, 1, 2000,
    2002, 2, 1, 2000,
    2003, 2, 1,
    3, 2, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0, 1, 1, 1, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, -1,
    2000,
};
const size_t kGlyphTableDataSize = sizeof kGlyphTableData / sizeof kGlyphTableData[0];

}  // namespace karvelo
