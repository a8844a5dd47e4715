#pragma once
// The two picture controls of the dialogs: a push button that shows one
// picture released and another pressed (OK and Cancel), and the passive
// "BorBtn" control that shows the picture of its control number + 1000.
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "core/bitmap_button.h"
#include "platform/qt/qt_owner_draw_button.h"

// Every owner-drawn button of a template is one of these: OK and Cancel
// take pictures, other owner-drawn buttons a drawer of their own.
class TevQtPictureButton final : public TevQtOwnerDrawButton {
 public:
  TevQtPictureButton(const QString& text, QWidget* parent) : TevQtOwnerDrawButton(text, parent) {}

  // From now on the button shows these pictures; when either resource is
  // missing it draws nothing at all (and still works as a button).
  void SetPictures(int released, int pressed);
  bool HasPictures() const { return picturesSet_; }
  bool PicturesMissing() const { return button_.PicturesMissing(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CTevBitmapButton button_;
  bool picturesSet_ = false;
};

class TevQtPictureControl final : public QWidget {
 public:
  // Loads picture id + 1000. For controls up to 12300 on a button face
  // that is not the classic light grey, the picture's light grey takes the
  // face colour. The control never takes input.
  TevQtPictureControl(int id, QWidget* parent);
  // Once placed as the template says: controls up to 12300 on a face that
  // is not light grey take the picture's size.
  void FitPicture();

  const QPixmap& Picture() const { return picture_; }
  // Where the picture is drawn in the control.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool Recoloured() const;

  int id_;
  QPixmap picture_;
};
