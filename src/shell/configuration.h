#pragma once

namespace tavrolin {

// The configuration is a snapshot of the printers, the recent list, the view defaults, the screen
// saver's options and the settings record. docs/formats.md has its layout.

/// Gives every option the value that it has without a configuration file.
void ResetConfiguration();

/// Replaces Tavrolin.cfg. A failure is reported, and leaves the file as it was.
void SaveConfiguration();

/// Reads Tavrolin.cfg, if there is one. Damage is reported; the parts before it are in force, and
/// the others keep their values. The data directory is only noted: no catalogue is opened.
void LoadConfiguration();

/// Builds the options anew from their stored form, without touching the file. Only a program that
/// shares its memory with the commands that it runs does so.
void RefreshConfiguration();

} // namespace tavrolin
