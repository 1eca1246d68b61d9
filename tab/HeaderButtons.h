#pragma once
// The control's tool buttons by their index in TTabModel::Buttons, which is also the command
// each one runs.
enum HeaderButton {
  kButtonCopy = 0,
  kButtonCopyTable = 1,
  kButtonPaste = 2,
  kButtonPlus = 3,
  kButtonMinus = 4,
  kButtonViewTable = 5,
  kButtonView2D = 6,
  kButtonView3D = 7,
  kButtonOnlyX = 13,
  kButtonOnlyY = 14,
  kButtonBoth = 15,
  kButtonTop = 16,
  kButtonIso1 = 17,
  kButtonIso2 = 18,
  kButtonBeginning = 20,
  kButtonCentre = 21,
  kButtonEnd = 22,
  kButtonAddColumn = 23,
  kButtonRemoveColumn = 24,
  kButtonLambda = 25,
};

// The tool pictures by their slot in TTabModel::ToolBitmaps.
enum ToolPicture {
  kPictureCopy = 0,
  kPicturePaste = 1,
  kPictureCopyGrey = 2,
  kPicturePasteGrey = 3,
  kPictureCopySheet = 4,
  kPicturePasteSheet = 5,
  kPictureViewTable = 6,
  kPictureView2D = 7,
  kPictureView3D = 8,
  kPictureCheckOff = 9,
  kPictureCheckOn = 10,
  kPictureGraphToggle = 11,
  kPictureTableToggle = 12,
  kPictureProportional = 13,
  kPictureNotProportional = 14,
  kPictureLambda = 15,
  kPictureLambdaGrey = 16,
  kPictureLambdaOn = 17,
};

// Visibility words of a button.
constexpr int kShownEverywhere = 0x01;
constexpr int kShownInTable = 0x10;
constexpr int kShownGreyed = 0x80;
