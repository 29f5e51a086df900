#include "graphics/DeviceDepth.h"

#include <initializer_list>

namespace paginox {

namespace {
int deviceBitsPerPixel = 32;
}

int DeviceBitsPerPixel()
{
    return deviceBitsPerPixel;
}

void SetDeviceBitsPerPixel(int bitsPerPixel)
{
    deviceBitsPerPixel = bitsPerPixel;
}

int DeviceBitsForScreenDepth(int screenDepth)
{
    if (screenDepth <= 0)
        return 32;
    for (const int bits : {1, 4, 8, 16})
        if (screenDepth <= bits)
            return bits;
    return 32; // a 24-bit visual, too, stores 32 bits a pixel
}

} // namespace paginox
