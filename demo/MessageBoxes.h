// The message boxes of the Qt window: every result the user is shown goes through this one
// interface, so that a test can record what the user would see instead of waiting for a click.
// The core's boxes (Windows-1252) reach it converted.
#pragma once

#include "Core.h"

#include <QString>

class QWidget;

namespace demo {

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Returns once the user has seen the box.
    virtual void show(BoxKind kind, const QString& title, const QString& text) = 0;
};

// Modal boxes on the screen, over the main window once there is one. On a platform without a
// screen that a person sees (offscreen, minimal) nobody could close a modal box, so the box is
// written as one line on standard error instead and the program goes on.
class ScreenBoxes : public MessageBoxes {
  public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(BoxKind kind, const QString& title, const QString& text) override;

  private:
    QWidget* parent_ = nullptr;
};

} // namespace demo
