// Anchors the precompiled headers shared by the targets (cmake/pch.cmake).
