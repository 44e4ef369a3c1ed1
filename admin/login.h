#pragma once

// The way into the administrator area.

namespace kestrix {

class Kestrix;

// The main window's "admin" button.
void AdminPressed(Kestrix& app);

}  // namespace kestrix
