#pragma once

namespace tavrolin {

/// Shows the introduction screen, with every command disabled, until any key or click.
void ShowIntroduction();

void ShowAbout();

} // namespace tavrolin
