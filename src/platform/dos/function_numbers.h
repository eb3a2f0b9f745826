#pragma once

#include "platform/base/bytes.h"

namespace tavrolin {

// The functions of interrupt 21h that the machine serves, as they stand in AX.
inline constexpr Word SelectDriveCall = 0x0E00;
inline constexpr Word CurrentDriveCall = 0x1900;
inline constexpr Word GetCountryCall = 0x3800;
inline constexpr Word IsRemovableCall = 0x4408;
inline constexpr Word IsRemoteCall = 0x4409;
inline constexpr Word DeviceRequestCall = 0x440D;
inline constexpr Word GetDriveMapCall = 0x440E;
inline constexpr Word SetDriveMapCall = 0x440F;
inline constexpr Word RedirectionCall = 0x5F02;

/// In DX after IsRemoteCall.
inline constexpr Word RemoteBit = 0x1000;

// What DeviceRequestCall is to do, in CX.
inline constexpr Word SetMediaIdRequest = 0x0846;
inline constexpr Word DeviceParamsRequest = 0x0860;
inline constexpr Word GetMediaIdRequest = 0x0866;

/// In the block that DeviceParamsRequest fills.
inline constexpr std::size_t DeviceTypeAt = 1;

// The one function of interrupt 2Fh, and its answer in BX.
inline constexpr Word CdRomCheckCall = 0x150B;
inline constexpr Word CdRomExtensionPresent = 0xADAD;

} // namespace tavrolin
