/*
 * Replays report records in order against a small state (current page, baseline y_, cell column,
 * and the tabs, headings and titles set so far), giving pages of texts and rules in millimetres; a
 * separate step draws one such page in canvas pixels. Page header lines and column headings are
 * not placed when their records arrive but when content next needs them, through Start and Cell.
 * Room breaks a full page before a title or a line's first cell, not between the cells of one
 * line.
 */
#include "output/report_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/report_writer.h"
#include "platform/canvas.h"
#include "platform/printer_service.h"

namespace {

constexpr double kTabUnits = 190;
constexpr double kBodyText = 2.4;    // mm
constexpr double kTitleText = 4.5;   // mm
constexpr double kHeaderText = 2.4;  // mm
constexpr double kLine = 4.6;        // mm from baseline to baseline

// The whole text has to parse, so "12.5" counts but "12 mm" does not; from_chars skips no blanks
// and takes no leading plus, so " 5" and "+5" are set as plain text.
bool IsNumber(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

class Layout {
 public:
  explicit Layout(const TevReportPageSize& size) : size_(size) { NewPage(); }

  void Run(const std::vector<TevReportRecord>& records) {
    namespace K = TevReportKeyword;
    for (const TevReportRecord& r : records) {
      const std::string& k = r.keyword;
      if (k == K::kAddPageHeaderLine) pageHeader_.push_back(r.texts[0]);
      else if (k == K::kRemovePageHeaderLines) pageHeader_.clear();
      else if (k == K::kAddTab) tabs_.push_back(r.numbers[0]);
      else if (k == K::kRemoveTabs) tabs_.clear();
      else if (k == K::kAddHeaderItem) headings_.push_back({r.texts[0], r.numbers[0]});
      else if (k == K::kRemoveHeaderItems) headings_.clear();
      else if (k == K::kSetTitle) title_ = r.texts[0];
      else if (k == K::kSetSubTitle) subTitle_ = r.texts[0];
      else if (k == K::kPrintTitle) Heading(title_, kTitleText);
      else if (k == K::kPrintSubTitle) Heading(subTitle_, kBodyText);
      else if (k == K::kPrintHeader || k == K::kEndInitialize) headingsDue_ = !headings_.empty();
      else if (k == K::kPrintData) Cell(r.texts[0]);
      else if (k == K::kGotoNextTab) ++column_;
      else if (k == K::kNextLine) NextLine(Lines(r.numbers[0]));
      else if (k == K::kSkipLine) Skip(Lines(r.numbers[0]));
      else if (k == K::kNextPage) NewPage();
      else if (k == K::kDrawLine) Rule();
    }
  }

  // Moves the pages out, so call it once, after Run.
  std::vector<TevReportPage> Pages() { return std::move(pages_); }

 private:
  double Right() const { return size_.width - size_.margin; }
  // On the default page one unit is 180 / 190, about 0.947 mm, so a stop at 95 lies at 15 + 90 =
  // 105 mm.
  double Unit() const { return (size_.width - 2 * size_.margin) / kTabUnits; }
  // The left end of cell column c (0: the margin).
  double Stop(int c) const {
    if (c <= 0) return size_.margin;
    if (static_cast<size_t>(c) > tabs_.size()) return Right();
    return size_.margin + Unit() * std::clamp(tabs_[c - 1], 0, static_cast<int>(kTabUnits));
  }
  // The right end of cell column c: the next stop; the last column runs to
  // the right margin.
  double RightEnd(int c) const {
    // With stops 50, 100 and 180, cell 0 ends at stop 50, cell 1 at stop 100, and cell 2 at the
    // right margin.
    return static_cast<size_t>(c) + 1 < tabs_.size() ? Stop(c + 1) : Right();
  }
  TevReportPage& Page() { return pages_.back(); }

  // A new page; its page header lines are set when something first goes
  // on it, so lines added at the report's start head its first page too.
  void NewPage() {
    pages_.emplace_back();
    y_ = size_.margin;
    started_ = false;
    column_ = 0;
    // Once headings have been printed, each later page asks for them again; a request still
    // pending carries over too.
    headingsDue_ = headingsDue_ || printedHeadings_;
  }

  void Start() {
    // Places the header once per page. With a 15 mm margin, two lines land at 19.6 and 24.2 mm and
    // their rule at 25.7.
    if (started_) return;
    started_ = true;
    for (const std::string& line : pageHeader_) {
      y_ += kLine;
      Page().texts.push_back({size_.margin, y_, line, kHeaderText, false, false, false});
    }
    if (!pageHeader_.empty()) {
      y_ += 1.5;
      Page().rules.push_back({size_.margin, y_, Right(), y_});
    }
  }

  void Room(double needed) {
    // The page header goes first because it moves y_ down. On the default page a need of 9.2 mm
    // breaks once y_ exceeds 272.8; the fresh page is not tested again.
    Start();
    if (y_ + needed > size_.height - size_.margin) {
      NewPage();
      Start();
    }
  }

  void Heading(const std::string& text, double height) {
    Room(kLine * 2);
    y_ += kLine * 1.5;
    Page().texts.push_back({size_.width / 2, y_, text, height, true, false, true});
    column_ = 0;
  }

  void Headings() {
    headingsDue_ = false;
    printedHeadings_ = true;
    y_ += kLine;
    for (size_t i = 0; i < headings_.size(); ++i) {
      int column = static_cast<int>(i) + 1;
      const auto& [text, align] = headings_[i];
      if (align == 2) Page().texts.push_back({RightEnd(column) - 1, y_, text, kHeaderText, true, true, false});
      else if (align == 3)
        Page().texts.push_back({(Stop(column) + RightEnd(column)) / 2, y_, text, kHeaderText, true, false, true});
      else Page().texts.push_back({Stop(column), y_, text, kHeaderText, true, false, false});
    }
    y_ += 1.5;
    Page().rules.push_back({size_.margin, y_, Right(), y_});
    lineOpen_ = false;
  }

  void Cell(const std::string& text) {
    if (!lineOpen_) {
      // Room precedes the headings test because a page break in it can set headingsDue_ again.
      // Later cells of the line skip this block and share its baseline.
      Room(kLine * 2);
      if (headingsDue_) Headings();
      y_ += kLine;
      lineOpen_ = true;
    }
    int column = column_;
    if (IsNumber(text)) Page().texts.push_back({RightEnd(column) - 1, y_, text, kBodyText, false, true, false});
    else if (!text.empty())
      Page().texts.push_back({Stop(column), y_, text, kBodyText, false, false, false, RightEnd(column) - 1,
                              size_.margin});
  }

  // A count of lines from a record, kept within a page.
  static int Lines(int32_t n) { return std::clamp(n, 0, 60); }

  // Ends the line (a line without cells stays blank) and leaves extra
  // blank ones.
  void NextLine(int extra) {
    // An open line took its step down in Cell, so only a line without cells moves here: two calls
    // with 0 after a cell leave one blank line.
    if (!lineOpen_) y_ += kLine;
    y_ += kLine * extra;
    lineOpen_ = false;
    column_ = 0;
  }

  void Skip(int lines) {
    // Counts in half lines: 3 moves 6.9 mm. No page is broken here; the next Room call sees the
    // lower y_.
    y_ += kLine * lines / 2;
    lineOpen_ = false;
    column_ = 0;
  }

  void Rule() {
    Start();
    Page().rules.push_back({size_.margin, y_ + 1.5, Right(), y_ + 1.5});
  }

  TevReportPageSize size_;
  std::vector<TevReportPage> pages_;
  std::vector<std::string> pageHeader_;
  std::vector<std::pair<std::string, int>> headings_;  // text, alignment
  std::vector<int> tabs_;
  std::string title_, subTitle_;
  double y_ = 0;
  int column_ = 0;
  bool lineOpen_ = false;
  bool started_ = false;
  bool headingsDue_ = false, printedHeadings_ = false;
};

}  // namespace

std::vector<TevReportPage> TevLayoutReport(const std::vector<TevReportRecord>& records,
                                           const TevReportPageSize& size) {
  Layout layout(size);
  layout.Run(records);
  return layout.Pages();
}

void TevDrawReportPage(TevCanvas& canvas, const TevPrinterCaps& caps, const TevReportPage& page) {
  // Each axis has its own resolution; at 300 dpi, 10 mm becomes 118 pixels.
  auto px = [&](double mm) { return static_cast<int>(std::lround(mm * caps.dpiX / 25.4)); };
  auto py = [&](double mm) { return static_cast<int>(std::lround(mm * caps.dpiY / 25.4)); };
  for (const TevReportRule& rule : page.rules) canvas.DrawLine(px(rule.x1), py(rule.y1), px(rule.x2), py(rule.y2), 0);
  for (const TevReportText& text : page.texts) {
    TevCanvasFont font;
    font.face = "Times New Roman";
    font.height = py(text.height * 1.35);
    font.weight = text.bold ? 700 : 400;
    bool right = text.rightAligned;
    int x = px(text.x);
    int width = text.limit > 0 && !right ? canvas.TextWidth(font, text.text) : 0;
    // In millimetres, with a margin of 15: a text 50 wide at x 60 with limit 99 would reach 110,
    // so it is set to end at 99 and starts at 49. One 90 wide would start at 9, outside the
    // margin, so it stays left-set and runs over.
    if (text.limit > 0 && !right && x + width > px(text.limit) && px(text.limit) - width >= px(text.margin)) {
      right = true;
      x = px(text.limit);
    }
    int align = (right ? TEV_TEXT_RIGHT : text.centred ? TEV_TEXT_CENTER : TEV_TEXT_LEFT) | TEV_TEXT_BASELINE;
    canvas.DrawText(x, py(text.y), text.text, font, 0, align);
  }
}
