#pragma once

#include <functional>

namespace tavrolin {

enum class TSysErrorAnswer { Retry, Cancel };

/// Asked about every critical error: its code (0 to 15) and its drive (0 = A, 255 for none).
/// It runs inside the failing call and must not call DOS. Until it is set, the answer is Cancel.
extern std::function<TSysErrorAnswer(int errorCode, int drive)> SysErrorFunc;

/// Hook and unhook the platform's critical-error handler, which asks SysErrorFunc and makes a
/// cancelled call fail with DOS error 19 plus the code. Unhooked, such calls fail without asking.
void InitSysError();
void DoneSysError();

} // namespace tavrolin
