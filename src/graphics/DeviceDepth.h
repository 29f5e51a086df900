#pragma once

namespace paginox {

// The display's bits per pixel, the depth of every device-format bitmap: 32 on a
// true-colour screen and without a screen; 16 means 5-5-5; 8, 4 or 1 are indexed.
// The program sets it once at start from the screen.
int DeviceBitsPerPixel();
void SetDeviceBitsPerPixel(int bitsPerPixel);

// The depth a device-format bitmap takes on a screen of this depth: the smallest of
// 1, 4, 8, 16 and 32 that holds every colour the screen shows, so that screens the
// pixel store has no format for (15, 30, 48 bits) get one; 32 when the depth is unknown.
int DeviceBitsForScreenDepth(int screenDepth);

} // namespace paginox
