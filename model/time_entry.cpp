/*
 * Keeps three boxes and their labels in step by index: 0 is hours, 1 minutes and 2 seconds, both
 * when placing them and when reading them back.
 */
#include "model/time_entry.h"

#include "model/text.h"

namespace kestrix {

void TimeEntry::layout(Rect firstBox, int step, int labelTop,
                       const std::string& accessibleStem) const {
  static constexpr const char* kCaptions[] = {KX_TR("hrs"), KX_TR("mins"), KX_TR("secs")};
  static constexpr const char* kNames[] = {KX_TR("%1 hrs"), KX_TR("%1 mins"), KX_TR("%1 secs")};
  for (std::size_t part = 0; part < boxes.size(); ++part) {
    // Each offset counts from the first box: left 100 and step 50 give 100, 150 and 200.
    Rect where = firstBox;
    where.left += static_cast<int>(part) * step;
    boxes[part]->setGeometry(where);
    boxes[part]->setMaxLength(2);
    // Replaces what the box held, so times are filled in after layout.
    boxes[part]->setText("00");
    boxes[part]->setAccessibleName(fillText(kNames[part], {accessibleStem}));
    labels[part]->setGeometry({where.left, labelTop, where.width, 200});
    labels[part]->setCaption(kCaptions[part]);
  }
}

Duration TimeEntry::read() const {
  return {readTimeBox(boxes[0]->text()), readTimeBox(boxes[1]->text()),
          readTimeBox(boxes[2]->text())};
}

void TimeEntry::readInto(Duration& duration, const TextBox& changed) const {
  const std::int16_t value = readTimeBox(changed.text());
  // Compared by address, not by text; a box of another entry leaves `duration` unchanged.
  if (&changed == boxes[0]) duration.hours = value;
  if (&changed == boxes[1]) duration.minutes = value;
  if (&changed == boxes[2]) duration.seconds = value;
}

}  // namespace kestrix
