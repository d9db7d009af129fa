#pragma once

#include <QStringList>

#include "controls/Application.h"
#include "controls/qt/TextCodec.h"

// Stands in for the modal error box: records what would have been shown.
class ErrorRecorder : public ostrel::ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    captions << ostrel::DecodeText(caption);
    texts << ostrel::DecodeText(text);
  }

  QStringList captions;
  QStringList texts;
};

// The application object with the recorder installed, for the length of one test.
class RecordingApplication {
 public:
  RecordingApplication() { application.SetErrorDisplay(&recorder); }

  ErrorRecorder recorder;
  ostrel::TApplication application;
};
