// The time a day's text takes to show in the Win32 pane, by the shape and size of the text: set through the pane
// (TMemo::SetText, its capacity rule included) and painted, in Ostrel's window at its design size; then the
// largest text of each shape the pane takes, set and narrowed as a user narrows the window. A last table sets the
// texts straight into the edit, past the pane's rule, to show where the time stops growing in step with the size.
// Every figure is also a ratio to the floor, 1 KiB of short lines set the same way in the same run.
//
//   pane_text_bench [ROUNDS] [CUTOFF_SECONDS] [NAME]   the median of ROUNDS (5) per case; a shape's sizes in the
//                                                      last table stop after the first that takes over
//                                                      CUTOFF_SECONDS (3); NAME picks the shapes whose name holds it

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"
#include "controls/Application.h"
#include "controls/Memo.h"
#include "controls/win32/Native.h"

namespace {

constexpr std::size_t kKiB = 1024;
constexpr double kSlowCase = 1.0;  // seconds past which a case is timed once

std::string Repeated(std::string_view piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

// Lines of `length` bytes made of `piece`, each ended by CR LF.
std::string Lines(std::string_view piece, std::size_t length, std::size_t size) {
  return Repeated(Repeated(piece, length - 2) + "\r\n", size);
}

// Whole `unit`s up to `size` bytes, so that no character is cut.
std::string Whole(std::string_view unit, std::size_t size) {
  std::string text;
  while (text.size() + unit.size() <= size) text += unit;
  return text;
}

// A letter and `marks` combining acute accents (U+0301).
std::string Marked(std::size_t marks) {
  std::string text = "a";
  for (std::size_t i = 0; i < marks; ++i) text += "\xcc\x81";
  return text;
}

struct Shape {
  const char* name;
  std::function<std::string(std::size_t)> make;
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"short lines", [](std::size_t size) { return Repeated("09:30 dentist, Ann\r\n", size); }},
      {"blank lines", [](std::size_t size) { return Repeated("\r\n", size); }},
      {"one paragraph of words", [](std::size_t size) { return Repeated("lunch with Ann at the corner cafe ", size); }},
      {"one word", [](std::size_t size) { return std::string(size, 'x'); }},
      {"paragraphs of 2 KiB",
       [](std::size_t size) { return Lines("lunch with Ann at the corner cafe ", 2 * kKiB, size); }},
      {"words of 1 KiB, a line each", [](std::size_t size) { return Lines("x", kKiB, size); }},
      {"a letter and its marks", [](std::size_t size) { return Marked(size / 2); }},
      {"letters, 1 mark each", [](std::size_t size) { return Whole(Marked(1), size); }},
      {"letters, 2 marks each", [](std::size_t size) { return Whole(Marked(2), size); }},
      {"letters, 3 marks each", [](std::size_t size) { return Whole(Marked(3), size); }},
      {"words, a mark on every letter",
       [](std::size_t size) {
         return Whole(
             "a\xcc\x81n\xcc\x81n\xcc\x81"
             "a\xcc\x81 ",
             size);
       }},
      {"Devanagari words",
       [](std::size_t size) {
         return Whole(
             "\xe0\xa4\x95\xe0\xa4\xbf\xe0\xa4\xa4\xe0\xa4\xbe\xe0\xa4\xac \xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xb5 ",
             size);
       }},
      {"letters, 8 marks each", [](std::size_t size) { return Whole(Marked(8), size); }},
      {"lines of a letter and its marks", [](std::size_t size) { return Whole(Marked(286) + "\r\n", size); }},
      {"bidi overrides",
       [](std::size_t size) {
         return Whole(
             "\xe2\x80\xae"
             "ab\xe2\x80\xac\xe2\x80\xad",
             size);
       }},
      {"Arabic words", [](std::size_t size) { return Whole("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 ", size); }},
      {"Thai, no spaces",
       [](std::size_t size) { return Whole("\xe0\xb8\xaa\xe0\xb8\xa7\xe0\xb8\xb1\xe0\xb8\x94\xe0\xb8\xb5", size); }},
      {"scripts alternating",
       [](std::size_t size) {
         return Whole("a\xd0\xb1\xce\xb1\xd7\x90\xd8\xa7\xe0\xb8\x81\xe0\xa4\x95\xe4\xb8\xad\xe1\x84\x80", size);
       }},
      {"emoji ZWJ chain", [](std::size_t size) { return Whole("\xf0\x9f\x91\xa9\xe2\x80\x8d", size); }},
  };
  return shapes;
}

double Seconds(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Pane {
 public:
  explicit Pane(TForm1& form) : memo_(*form.Memo1), window_(form.Memo1->GetNative().Window()) {}

  // Through the pane's own rule; false when the pane refused the text.
  bool Set(const std::string& text) {
    try {
      memo_.SetText(text);
    } catch (const ostrel::EMemoCapacityError&) {
      return false;
    }
    Paint();
    return true;
  }
  // Straight into the edit, as the pane would set a text it took.
  void SetPast(const std::string& text) {
    SetWindowTextW(window_, ostrel::win32::Widen(text).c_str());
    Paint();
  }
  void Clear() {
    memo_.SetText("x");
    Paint();
  }
  void Resize(int width) {
    memo_.SetSize(width, memo_.Height());
    Paint();
  }

 private:
  void Paint() { RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

  ostrel::TMemo& memo_;
  HWND window_;
};

struct Timing {
  double seconds;
  bool taken;
};

Timing Median(Pane& pane, const std::string& text, int rounds, bool pastTheRule) {
  std::vector<double> times;
  bool taken = true;
  for (int round = 0; round < rounds; ++round) {
    pane.Clear();
    times.push_back(Seconds([&] {
      if (pastTheRule) {
        pane.SetPast(text);
      } else {
        taken = pane.Set(text);
      }
    }));
    if (times.back() > kSlowCase) break;
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], taken};
}

// The largest text of the shape, in steps of 256 bytes up to 64 KiB, that the pane takes; a refusal costs next to
// nothing, as the rule refuses before the edit sees the text.
std::size_t LargestTaken(Pane& pane, const Shape& shape) {
  std::size_t size = 64 * kKiB;
  while (size > 0 && !pane.Set(shape.make(size))) size -= 256;
  return size;
}

void Print(const char* shape, std::size_t size, const Timing& timing, double floor) {
  std::printf("  %-28s %6.2f KiB  %9.4f s  %8.1fx  %s\n", shape, static_cast<double>(size) / kKiB, timing.seconds,
              timing.seconds / floor, timing.taken ? "" : "refused");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const double cutoff = argc > 2 ? std::atof(argv[2]) : 3.0;
  const std::string_view only = argc > 3 ? argv[3] : "";
  std::vector<Shape> shapes;
  for (const Shape& shape : Shapes()) {
    if (std::string_view(shape.name).find(only) != std::string_view::npos) shapes.push_back(shape);
  }
  ostrel::TApplication application(argc, argv);
  TForm1 form;
  form.OnActivate = nullptr;  // no day files: only the pane is measured
  form.Show();
  Pane pane(form);

  const double floor = Median(pane, Shapes()[0].make(kKiB), rounds, false).seconds;
  std::printf("floor: 1 KiB of short lines through the pane, %.4f s\n", floor);
  std::printf("through the pane (its capacity rule included):\n");
  for (const Shape& shape : shapes) {
    for (std::size_t size = kKiB; size <= 64 * kKiB; size *= 2) {
      Print(shape.name, size, Median(pane, shape.make(size), rounds, false), floor);
    }
  }
  std::printf("the largest text of each shape that the pane takes; then the pane narrowed to 20 units, and back:\n");
  for (const Shape& shape : shapes) {
    const std::size_t size = LargestTaken(pane, shape);
    Print(shape.name, size, Median(pane, shape.make(size), rounds, false), floor);
    const int width = form.Memo1->Width();
    Print("  narrowed", size, {Seconds([&] { pane.Resize(20); }), true}, floor);
    Print("  back", size, {Seconds([&] { pane.Resize(width); }), true}, floor);
  }
  std::printf("straight into the edit, past the pane's rule:\n");
  for (const Shape& shape : shapes) {
    for (std::size_t size = kKiB; size <= 256 * kKiB; size *= 2) {
      const Timing timing = Median(pane, shape.make(size), rounds, true);
      Print(shape.name, size, timing, floor);
      if (timing.seconds > cutoff) break;
    }
  }
  return 0;
}
