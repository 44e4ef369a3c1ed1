#include "gui/renderer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/kestrix.h"
#include "gui/pictures.h"
#include "gui/screen_lock.h"
#include "model/controls.h"
#include "model/window.h"
#include "platform/linux/desktop/translation.h"
#include "view/windows.h"

namespace kestrix::gui {

namespace {

using view::pointsToPixels;

// A panel the model calls an alert is a notification to assistive
// technology: AT-SPI's role "notification", which a screen reader speaks
// when it shows, wherever the keyboard is (Orca speaks a showing "alert"
// only of GTK programs). Its description is the text it shows, so that what is spoken
// is the notice itself, not only its name.
constexpr const char* kAlertProperty = "kestrixAlert";

class AlertPanelAccessible : public QAccessibleWidget {
 public:
  explicit AlertPanelAccessible(QWidget* panel)
      : QAccessibleWidget(panel, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Description) return QAccessibleWidget::text(t);
    QStringList shown;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisibleTo(widget())) continue;
      QString text;
      if (auto* line = qobject_cast<QLineEdit*>(child)) text = line->text();
      if (auto* area = qobject_cast<QPlainTextEdit*>(child)) text = area->toPlainText();
      text = text.trimmed();
      if (!text.isEmpty()) shown << text;
    }
    return shown.join(u'\n');
  }
};

QAccessibleInterface* alertPanels(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || className != QLatin1String("QFrame") ||
      !widget->property(kAlertProperty).toBool()) {
    return nullptr;
  }
  return new AlertPanelAccessible(widget);
}

QString toQt(const std::string& text) {
  return QString::fromStdString(text);
}

QStringList qtFamilies(const std::vector<std::string>& families) {
  QStringList list;
  for (const std::string& family : families) list << toQt(family);
  return list;
}

// Captions and multi-line text keep CR LF in the core; Qt shows LF.
QString withLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Texts a person reads leave the core in English and are shown translated.
QString displayText(const std::string& text) {
  return withLineFeeds(linux_platform::translatedText(text));
}

QColor toColor(std::uint32_t rgbValue) {
  return QColor(static_cast<int>(rgbValue & 0xFF), static_cast<int>((rgbValue >> 8) & 0xFF),
                static_cast<int>((rgbValue >> 16) & 0xFF));
}

QRect toPixels(const Rect& r) {
  const view::PixelRect p = view::toPixels(r);
  return QRect(p.left, p.top, p.width, p.height);
}

// ---- The widgets behind the controls -------------------------------------

// Every window of the core: its close command, activation, the desktop's
// changes of its state and its first show go back to the renderer.
class WindowWidget : public QWidget {
 public:
  std::function<void(QCloseEvent*)> onClose;
  std::function<void()> onActivated;
  // The desktop minimised, maximised or restored the window. Only changes
  // from outside are told: the renderer's own (show, showFullScreen,
  // showNormal) arrive here as non-spontaneous events and are not.
  std::function<void(Qt::WindowStates)> onDesktopStateChange;
  std::function<void()> onShown;
  std::function<void()> onPainted;  // after the first paint of the window
  // Return or Enter that no control of the window took; true when used.
  std::function<bool()> onReturn;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && onReturn && onReturn()) {
      event->accept();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (onPainted) {
      // The children paint after this: report once the whole window is done.
      QTimer::singleShot(0, this, std::exchange(onPainted, nullptr));
    }
  }
  void closeEvent(QCloseEvent* event) override {
    if (onClose) {
      onClose(event);
    } else {
      QWidget::closeEvent(event);
    }
  }
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) {
      onActivated();
    }
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        onDesktopStateChange) {
      onDesktopStateChange(windowState());
    }
  }
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!event->spontaneous() && onShown) onShown();
  }
};

// A label that answers a click (press and release over it) when its control
// has a click reaction. One that elides stays on one line and ends a text
// too long for it in "…".
class ClickLabel : public QLabel {
 public:
  std::function<bool()> clickable;
  std::function<void()> onClick;

  void setElides(bool elides) {
    if (elides_ == elides) return;
    elides_ = elides;
    setWordWrap(!elides);
    update();
  }
  // The text as it is drawn: shortened with "…" where it does not fit.
  QString shownText() const {
    if (!elides_) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!elides_) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter p(this);
    const QRect area = contentsRect();
    const int flags =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt()) |
        Qt::TextSingleLine;
    style()->drawItemText(&p, area, flags, palette(), isEnabled(), shownText(), foregroundRole());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && clickable && clickable()) {
      pressed_ = true;
      event->accept();
      return;
    }
    QLabel::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
      event->accept();
      if (onClick) onClick();
      return;
    }
    QLabel::mouseReleaseEvent(event);
  }

 private:
  bool pressed_ = false;
  bool elides_ = false;
};

// A text box that tells when a person presses the mouse in it.
template <class Base>
class PressableText : public Base {
 public:
  std::function<void()> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    Base::mousePressEvent(event);
    if (onPress) onPress();
  }
};
using LineEdit = PressableText<QLineEdit>;
using TextArea = PressableText<QPlainTextEdit>;

// A check box or an option button that knows whether a change of its state
// comes from its own input (a click, a key) or from outside it: a screen
// reader's toggle action arrives as a plain call, and assistive technology
// waits for that call to return.
template <class Base>
class ToggleButton : public Base {
 public:
  using Base::Base;
  bool handlingInput() const { return handling_ > 0; }

 protected:
  bool event(QEvent* event) override {
    ++handling_;
    const bool handled = Base::event(event);
    --handling_;
    return handled;
  }

 private:
  int handling_ = 0;
};
using CheckBoxWidget = ToggleButton<QCheckBox>;

// An option button whose arrow keys go to the model: the group moves its
// selection and the focus (the group is one Tab stop, as on every desktop).
class OptionButtonWidget : public ToggleButton<QRadioButton> {
 public:
  using ToggleButton::ToggleButton;
  std::function<void(int step)> onArrow;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    int step = 0;
    switch (event->key()) {
      case Qt::Key_Down:
        step = 1;
        break;
      case Qt::Key_Up:
        step = -1;
        break;
      case Qt::Key_Right:
        step = isRightToLeft() ? -1 : 1;
        break;
      case Qt::Key_Left:
        step = isRightToLeft() ? 1 : -1;
        break;
      default:
        break;
    }
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (step != 0 && modifiers == Qt::NoModifier && onArrow) {
      event->accept();
      onArrow(step);
      return;
    }
    ToggleButton::keyPressEvent(event);
  }
};

// Runs a person's change at once; a change from outside the widget's own
// input (an accessibility action) is answered at once and its reaction,
// with any message box it opens, follows from the event loop.
template <class Widget, class Change>
void reactTo(Widget* widget, Change change) {
  if (widget->handlingInput()) {
    change();
  } else {
    QTimer::singleShot(0, widget, std::move(change));
  }
}

// A flat push button: a light face with a thin edge that lights up under the
// mouse. A caption-less one draws nothing but its focus, so that the picture
// under it shows. A disabled caption is drawn engraved.
class FlatPushButton : public QPushButton {
 public:
  FlatPushButton() {
    setFlat(true);
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    const bool hot = isEnabled() && underMouse();
    if (text().isEmpty()) {
      if (isDown()) {
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(edge);
      } else if (hot) {
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(edge);
      }
    } else {
      QColor face = pal.color(QPalette::Button);
      if (isDown()) {
        face = face.darker(112);
      } else if (hot) {
        face = face.lighter(106);
      }
      p.fillRect(edge, face);
      p.setPen(hot || isDown() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid));
      p.drawRect(edge);
      p.setFont(font());
      QRect textRect = rect();
      if (isDown()) textRect.translate(1, 1);
      if (isEnabled()) {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(textRect, Qt::AlignCenter, text());
      } else {
        p.setPen(pal.color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
        p.setPen(pal.color(QPalette::Disabled, QPalette::Dark));
        p.drawText(textRect, Qt::AlignCenter, text());
      }
    }
    // The focus frame shows once the keyboard is in use, as Qt's own styles do.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
      QPen focus(pal.color(QPalette::WindowText), 1, Qt::DotLine);
      p.setPen(focus);
      p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
  }
};

// Check boxes and option buttons of the core are as small as 11 pixels
// high: their indicator shrinks to fit and sits close to its caption.
class CompactIndicatorStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: {
        int size = std::min(QProxyStyle::pixelMetric(metric, option, widget), 13);
        if (widget != nullptr) size = std::min(size, std::max(7, widget->height() - 2));
        return size;
      }
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

// A picture drawn in code the first time it is painted at its size: a
// picture never on show costs nothing.
class PictureLabel : public QLabel {
 public:
  explicit PictureLabel(std::string picture) : picture_(std::move(picture)) {
    setAlignment(Qt::AlignCenter);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    const qreal ratio = devicePixelRatioF();
    if (pixmap().deviceIndependentSize() != QSizeF(size()) ||
        pixmap().devicePixelRatio() != ratio) {
      QPixmap picture = drawPicture(picture_, (QSizeF(size()) * ratio).toSize());
      picture.setDevicePixelRatio(ratio);
      setPixmap(picture);
    }
    QLabel::paintEvent(event);
  }

 private:
  std::string picture_;
};

// A background running from one colour at the top to another at the bottom.
class GradientWidget : public QWidget {
 public:
  QColor from;
  QColor to;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, std::max(1, height()));
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    p.fillRect(rect(), fill);
  }
};

}  // namespace

// ---- The renderer --------------------------------------------------------

struct Renderer::Impl {
  struct WindowView;

  struct ControlView {
    Control* control = nullptr;
    WindowView* window = nullptr;
    ControlView* parent = nullptr;  // the panel it lies on
    std::size_t index = 0;          // its place in the window's control order
    QWidget* widget = nullptr;      // owned by its parent widget; null until needed
    int connection = 0;
    std::optional<std::uint32_t> appliedColor;
  };

  struct WindowView {
    Window* model = nullptr;
    int connection = 0;
    std::unique_ptr<WindowWidget> widget;  // null until first needed
    std::vector<ControlView> controls;
    std::unordered_map<const Control*, ControlView*> byControl;
    // What was last taken from the model, so that a change of one property
    // does not undo what the desktop did to another (a window the person moved).
    std::optional<Rect> appliedGeometry;
    WindowState appliedState = WindowState::Normal;
    unsigned appliedFocusRequests = 0;
    bool shownOnce = false;
  };

  int languageListener = 0;

  explicit Impl(Kestrix& app)
      : app(app), indicatorStyle(std::make_unique<CompactIndicatorStyle>()) {
    static const bool alertsKnown = [] {
      QAccessible::installFactory(alertPanels);
      return true;
    }();
    (void)alertsKnown;
    baseFont = QApplication::font();
    // A compact sans serif first: the captions were laid out for one.
    baseFont.setFamilies(qtFamilies(view::sansFamilies()));
    baseFont.setPixelSize(pointsToPixels(view::kDefaultPoints));
    for (Window* window : app.windows()) {
      if (!view::hasFace(*window)) continue;
      auto view = std::make_unique<WindowView>();
      view->model = window;
      WindowView* v = view.get();
      view->connection = window->changed.connect([this, v] { windowChanged(*v); });
      windows.push_back(std::move(view));
    }
    languageListener = linux_platform::onLanguageChanged([this] { languageChanged(); });
    // Windows already on show (a renderer built after the start).
    for (auto& view : windows) {
      if (view->model->visible()) windowChanged(*view);
    }
  }

  ~Impl() {
    linux_platform::removeLanguageListener(languageListener);
    tearingDown = true;
    if (screenLock) screenLock->release();
    for (auto& view : windows) {
      view->model->changed.disconnect(view->connection);
      for (ControlView& c : view->controls) c.control->changed.disconnect(c.connection);
    }
    windows.clear();
  }

  // Every text again, in the new language and its direction.
  void languageChanged() {
    if (tearingDown) return;
    for (auto& view : windows) {
      if (!view->widget) continue;
      view->widget->setLayoutDirection(QGuiApplication::layoutDirection());
      for (ControlView& c : view->controls) syncControl(c);
      syncWindow(*view);
    }
  }

  WindowView* viewOf(const Window& window) {
    for (auto& view : windows) {
      if (view->model == &window) return view.get();
    }
    return nullptr;
  }

  void windowChanged(WindowView& v) {
    if (tearingDown) return;
    if (!v.widget) {
      if (!v.model->visible()) return;
      build(v);
    } else {
      materializeNeeded(v);  // a larger window may uncover controls
    }
    syncWindow(v);
  }

  WindowWidget& ensureBuilt(WindowView& v) {
    if (!v.widget) {
      build(v);
      syncWindow(v);
    }
    return *v.widget;
  }

  // ---- Building ----------------------------------------------------------

  // A screen lock is up: shown and holding the display.
  bool screenLocked() const { return screenLock && screenLock->engaged(); }

  Qt::WindowFlags windowFlags(const Window& window) const {
    Qt::WindowFlags flags = window.style.showInTaskbar ? Qt::Window : Qt::Tool;
    switch (view::frameKind(window.style)) {
      case view::FrameKind::ScreenLock:
        // Out of the window manager's hands: no shortcut of its can move,
        // minimise or cover it, and it may span every monitor.
        return Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
               (window.onTop() ? Qt::WindowStaysOnTopHint : Qt::Widget);
      case view::FrameKind::TitleBar:
        // A title bar with only the buttons the window has: no minimise or
        // maximise box, and a close box only where the window offers one.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (window.style.controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        break;
      case view::FrameKind::Bare:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    if (window.onTop()) flags |= Qt::WindowStaysOnTopHint;
    // Above a lock the window is out of the window manager's hands as the
    // lock is, so that no frame of its comes between them; Qt keeps the
    // window unmanaged whenever it makes or changes it, whatever its past.
    if (window.style.aboveScreenLock && screenLocked()) flags |= Qt::X11BypassWindowManagerHint;
    return flags;
  }

  void build(WindowView& v) {
    Window& window = *v.model;
    v.widget = std::make_unique<WindowWidget>();
    WindowWidget& w = *v.widget;
    w.setObjectName(toQt(window.name()));
    w.setWindowFlags(windowFlags(window));
    if (!window.style.takesFocusWhenShown) w.setAttribute(Qt::WA_ShowWithoutActivating);
    if (window.style.aboveScreenLock) w.setProperty(ScreenLock::kAboveLockProperty, true);
    w.setFont(baseFont);

    w.onClose = [this, &v](QCloseEvent* event) { closeRequested(v, event); };
    w.onReturn = [this, &v] { return pressDefault(*v.model); };
    w.onActivated = [this, &v] {
      if (!tearingDown) v.model->activate();
    };
    w.onDesktopStateChange = [this, &v](Qt::WindowStates states) {
      desktopChangedState(v, states);
    };
    w.onShown = [this, &v] {
      if (v.shownOnce) return;
      v.shownOnce = true;
      // The desktop's frame is known now: the outer size is the window's size.
      v.appliedGeometry.reset();
      applyGeometry(v);
      if (firstShown) firstShown(v.model->name());
    };
    w.onPainted = [this, &v] {
      if (firstPainted) firstPainted(v.model->name());
    };

    const auto& controls = window.controls();
    v.controls.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      ControlView& cv = v.controls[i];
      cv.control = controls[i];
      cv.window = &v;
      cv.index = i;
      v.byControl[controls[i]] = &cv;
    }
    for (ControlView& cv : v.controls) {
      if (cv.control->parent() != nullptr) {
        const auto found = v.byControl.find(cv.control->parent());
        if (found != v.byControl.end()) cv.parent = found->second;
      }
      ControlView* observed = &cv;
      cv.connection = cv.control->changed.connect([this, observed] { controlChanged(*observed); });
    }
    materializeNeeded(v);
  }

  // ---- Widgets made when first needed ------------------------------------

  static bool needed(const ControlView& cv) { return view::needsFace(*cv.control); }

  void materializeNeeded(WindowView& v) {
    for (ControlView& cv : v.controls) {
      if (cv.widget == nullptr && needed(cv)) materialize(cv);
    }
  }

  // A text box made multi-line (or single-line) after its widget was built
  // needs the other kind of widget.
  static bool wrongFace(const ControlView& cv) {
    if (cv.control->kind() != ControlKind::TextBox) return false;
    const bool area = qobject_cast<QPlainTextEdit*>(cv.widget) != nullptr;
    return area != static_cast<const TextBox*>(cv.control)->multiLine();
  }

  void controlChanged(ControlView& cv) {
    if (tearingDown) return;
    if (cv.widget != nullptr && wrongFace(cv)) {
      QWidget* old = std::exchange(cv.widget, nullptr);
      old->disconnect();
      old->hide();
      old->deleteLater();  // its own signal may be on the stack
    }
    if (cv.widget != nullptr) {
      syncControl(cv);
    } else if (needed(cv)) {
      materialize(cv);
    } else {
      return;
    }
    // A panel that moved or appeared may uncover what lies on it.
    if (cv.control->kind() == ControlKind::Panel) materializeNeeded(*cv.window);
  }

  // Makes the widget of a control (and of the panels under it) now.
  QWidget* materialize(ControlView& cv) {
    if (cv.widget != nullptr || cv.control->kind() == ControlKind::TickTimer) return cv.widget;
    QWidget* parent = cv.window->widget.get();
    if (cv.parent != nullptr) {
      if (QWidget* panel = materialize(*cv.parent)) parent = panel;
    }
    cv.widget = create(*cv.control, parent);
    // Later controls lie on top: below the next sibling that exists already.
    QWidget* above = nullptr;
    for (std::size_t i = cv.index + 1; i < cv.window->controls.size() && above == nullptr; ++i) {
      const ControlView& next = cv.window->controls[i];
      if (next.widget != nullptr && next.widget->parentWidget() == parent) above = next.widget;
    }
    if (above != nullptr) {
      cv.widget->stackUnder(above);
    } else {
      cv.widget->raise();
    }
    syncControl(cv);
    return cv.widget;
  }

  QWidget* widgetOf(const Control& control) {
    WindowView* v = viewOf(control.owner());
    if (v == nullptr) return nullptr;
    ensureBuilt(*v);
    const auto found = v->byControl.find(&control);
    return found == v->byControl.end() ? nullptr : materialize(*found->second);
  }

  // The widget of one control, wired so that a person's action goes through
  // the control's own setter. Later widgets lie on top of earlier ones.
  QWidget* create(Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind()) {
      case ControlKind::CheckBox: {
        auto* box = new CheckBoxWidget(parent);
        box->setStyle(indicatorStyle.get());
        auto& model = static_cast<CheckBox&>(control);
        // Every change of the box's state, by mouse, keyboard or a screen
        // reader's toggle action, goes to the model; the box then shows the
        // model's value (a reaction may refuse the tick).
        QObject::connect(box, &QCheckBox::stateChanged, box, [this, &model, box](int state) {
          reactTo(box, [this, &model, state] {
            model.setValue(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
            resync(model);
          });
        });
        widget = box;
        break;
      }
      case ControlKind::OptionButton: {
        auto* button = new OptionButtonWidget(parent);
        button->setStyle(indicatorStyle.get());
        button->setAutoExclusive(false);  // the core keeps the group
        auto& model = static_cast<OptionButton&>(control);
        // Selected by mouse, keyboard or a screen reader's toggle action. An
        // option button is never cleared by a person: the model keeps it set.
        QObject::connect(button, &QRadioButton::toggled, button,
                         [this, &model, button](bool checked) {
                           reactTo(button, [this, &model, checked] {
                             if (checked) model.setValue(true);
                             resync(model);
                           });
                         });
        button->onArrow = [&model](int step) { model.group().arrow(model, step); };
        widget = button;
        break;
      }
      case ControlKind::TextBox: {
        auto& model = static_cast<TextBox&>(control);
        if (model.multiLine()) {
          auto* area = new TextArea;
          area->setParent(parent);
          area->document()->setDocumentMargin(2);  // the boxes were laid out with a thin margin
          area->onPress = [&model] { model.click(); };
          QObject::connect(area, &QPlainTextEdit::textChanged, area,
                           [this, &model, area] { typedInArea(model, *area); });
          widget = area;
        } else {
          auto* edit = new LineEdit;
          edit->setParent(parent);
          edit->onPress = [&model] { model.click(); };
          // Typing, pasting and a screen reader's new value alike; the
          // renderer's own updates are made with the signals blocked.
          QObject::connect(edit, &QLineEdit::textChanged, edit,
                           [this, &model](const QString& text) {
                             model.type(text.toStdString());
                             resync(model);
                           });
          QObject::connect(edit, &QLineEdit::returnPressed, edit,
                           [&model] { model.pressReturn(); });
          widget = edit;
        }
        break;
      }
      case ControlKind::Label: {
        auto* label = new ClickLabel;
        label->setParent(parent);
        auto& model = static_cast<Label&>(control);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->clickable = [&model] { return static_cast<bool>(model.onClick); };
        label->onClick = [&model] { model.click(); };
        widget = label;
        break;
      }
      case ControlKind::FlatButton: {
        auto* button = new FlatPushButton;
        button->setParent(parent);
        auto& model = static_cast<FlatButton&>(control);
        QObject::connect(button, &QPushButton::clicked, button, [&model] { model.click(); });
        widget = button;
        break;
      }
      case ControlKind::Panel:
        widget = new QFrame(parent);
        widget->setProperty(kAlertProperty, static_cast<Panel&>(control).alert());
        // A panel hides what lies under it, as a message panel over the list must.
        widget->setAutoFillBackground(true);
        break;
      case ControlKind::Frame:
        widget = new QFrame(parent);
        break;
      case ControlKind::Image: {
        auto* image = new PictureLabel(static_cast<Image&>(control).picture());
        image->setParent(parent);
        widget = image;
        break;
      }
      case ControlKind::Gradient: {
        auto* gradient = new GradientWidget;
        gradient->setParent(parent);
        widget = gradient;
        break;
      }
      case ControlKind::TickTimer:
        return nullptr;
    }
    widget->setObjectName(toQt(control.name()));
    return widget;
  }

  void typedInArea(TextBox& model, QPlainTextEdit& area) {
    QString typed = area.toPlainText();
    typed.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    model.type(typed.toStdString());  // a refused text is undone by the resync
    resync(model);
  }

  void resync(Control& control) {
    WindowView* v = viewOf(control.owner());
    if (v == nullptr) return;
    const auto found = v->byControl.find(&control);
    if (found != v->byControl.end() && found->second->widget != nullptr)
      syncControl(*found->second);
  }

  // ---- Keeping widgets in step ---------------------------------------------

  QFont fontFor(const Control& control) const {
    QFont font = baseFont;
    if (control.font().fixedPitch) {
      font.setFamilies(qtFamilies(view::fixedPitchFamilies()));
      font.setStyleHint(QFont::Monospace);
    }
    font.setPixelSize(pointsToPixels(view::pointsOf(control.font())));
    font.setBold(control.font().bold);
    return font;
  }

  void syncControl(ControlView& cv) {
    Control& c = *cv.control;
    QWidget* w = cv.widget;
    if (w == nullptr) return;
    const QSignalBlocker block(w);

    QRect place = toPixels(c.geometry());
    int frameWidth = 0;
    if (auto* frame = qobject_cast<QFrame*>(w->parentWidget())) frameWidth = frame->frameWidth();
    // A right-to-left language mirrors the window, as Qt mirrors its layouts.
    if (w->parentWidget() != nullptr && w->parentWidget()->isRightToLeft()) {
      const int inner = w->parentWidget()->width() - 2 * frameWidth;
      place.moveLeft(inner - place.x() - place.width());
    }
    place.translate(frameWidth, frameWidth);
    if (w->geometry() != place) w->setGeometry(place);
    if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
    const QString tip = displayText(c.toolTip());
    if (w->toolTip() != tip) w->setToolTip(tip);
    const QFont font = fontFor(c);
    if (w->font() != font) w->setFont(font);
    if (cv.appliedColor.value_or(0) != c.textColor()) {
      cv.appliedColor = c.textColor();
      QPalette palette = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
      if (c.textColor() != 0) {
        const QColor color = toColor(c.textColor());
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
          palette.setColor(QPalette::Active, role, color);
          palette.setColor(QPalette::Inactive, role, color);
        }
      }
      w->setPalette(palette);
    }
    const QString name = displayText(view::accessibleName(c));
    if (w->accessibleName() != name) w->setAccessibleName(name);
    if (w->accessibleDescription() != tip) w->setAccessibleDescription(tip);

    switch (c.kind()) {
      case ControlKind::CheckBox: {
        auto& model = static_cast<CheckBox&>(c);
        auto* box = static_cast<QCheckBox*>(w);
        box->setText(displayText(c.caption()));
        const Qt::CheckState state = model.value() == 1   ? Qt::Checked
                                     : model.value() == 2 ? Qt::PartiallyChecked
                                                          : Qt::Unchecked;
        box->setTristate(state == Qt::PartiallyChecked);
        box->setCheckState(state);
        break;
      }
      case ControlKind::OptionButton: {
        auto& model = static_cast<OptionButton&>(c);
        auto* button = static_cast<QRadioButton*>(w);
        button->setText(displayText(c.caption()));
        button->setChecked(model.value());
        // The group is one Tab stop: its selected button, or its first while none is.
        const OptionButton* stop = model.group().tabStop();
        for (OptionButton* member : model.group().buttons()) {
          const auto found = cv.window->byControl.find(member);
          if (found == cv.window->byControl.end() || found->second->widget == nullptr) continue;
          found->second->widget->setFocusPolicy(member == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
        break;
      }
      case ControlKind::TextBox:
        syncTextBox(static_cast<TextBox&>(c), w);
        break;
      case ControlKind::Label: {
        auto& model = static_cast<Label&>(c);
        auto* label = static_cast<ClickLabel*>(w);
        const QString text = displayText(c.caption());
        if (label->text() != text) label->setText(text);
        label->setElides(model.elides());
        // A cut caption is told whole in the tip (the accessible name holds it whole).
        if (model.elides() && c.toolTip().empty()) {
          const QString whole = label->shownText() == text ? QString() : text;
          if (label->toolTip() != whole) label->setToolTip(whole);
        }
        label->setAlignment(model.centred() ? (Qt::AlignHCenter | Qt::AlignTop)
                                            : (Qt::AlignLeft | Qt::AlignTop));
        if (model.handCursor()) {
          label->setCursor(Qt::PointingHandCursor);
        } else {
          label->unsetCursor();
        }
        break;
      }
      case ControlKind::FlatButton: {
        auto* button = static_cast<QPushButton*>(w);
        const QString text = displayText(c.caption());
        if (button->text() != text) button->setText(text);
        button->update();
        break;
      }
      case ControlKind::Panel: {
        auto* frame = static_cast<QFrame*>(w);
        frame->setProperty(kAlertProperty, static_cast<Panel&>(c).alert());
        const int style = static_cast<Panel&>(c).bordered() ? (QFrame::StyledPanel | QFrame::Sunken)
                                                            : QFrame::NoFrame;
        if (frame->frameStyle() != style) frame->setFrameStyle(style);
        break;
      }
      case ControlKind::Frame: {
        auto* frame = static_cast<QFrame*>(w);
        const int style = static_cast<Frame&>(c).raised() ? (QFrame::Panel | QFrame::Raised)
                                                          : (QFrame::Box | QFrame::Sunken);
        if (frame->frameStyle() != style) frame->setFrameStyle(style);
        break;
      }
      case ControlKind::Image:
        break;  // drawn when painted
      case ControlKind::Gradient: {
        auto& model = static_cast<Gradient&>(c);
        auto* gradient = static_cast<GradientWidget*>(w);
        gradient->from = toColor(model.from());
        gradient->to = toColor(model.to());
        gradient->update();
        break;
      }
      case ControlKind::TickTimer:
        break;
    }
    // Last: showing a widget after its properties avoids a flash of the old ones.
    if (w->isHidden() == c.visible()) {
      w->setHidden(!c.visible());
      // A notice coming into view is announced, the focus staying where it is.
      if (c.visible() && c.kind() == ControlKind::Panel && static_cast<Panel&>(c).alert()) {
        QAccessibleEvent alert(w, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
      }
    }
  }

  void syncTextBox(TextBox& model, QWidget* w) {
    // What a person types stays as typed; a text the program shows is translated.
    const QString text =
        model.readOnly() ? displayText(model.text()) : withLineFeeds(toQt(model.text()));
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
      if (area->toPlainText() != text) area->setPlainText(text);
      area->setReadOnly(model.readOnly());
      area->setFrameShape(model.bordered() ? QFrame::StyledPanel : QFrame::NoFrame);
      area->setVerticalScrollBarPolicy(model.scrollBar() ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
      area->setBackgroundVisible(false);
      plainLook(model, area);
      return;
    }
    auto* edit = static_cast<QLineEdit*>(w);
    // The limit stops typing; it never cuts a text the system has set.
    const int limit = model.typingLimit() > 0 ? model.typingLimit() : 32767;
    if (edit->maxLength() != limit) edit->setMaxLength(limit);
    if (edit->text() != text) {
      const int cursor = edit->cursorPosition();
      edit->setText(text);
      edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
    }
    edit->setReadOnly(model.readOnly());
    edit->setEchoMode(model.masked() ? QLineEdit::Password : QLineEdit::Normal);
    edit->setFrame(model.bordered());
    plainLook(model, edit);
  }

  // A read-only box without a border reads like text on the window.
  static void plainLook(const TextBox& model, QWidget* w) {
    const bool plain = model.readOnly() && !model.bordered();
    QPalette palette = w->palette();
    const QColor base =
        plain ? palette.color(QPalette::Window) : QApplication::palette().color(QPalette::Base);
    if (palette.color(QPalette::Base) != base) {
      palette.setColor(QPalette::Base, base);
      w->setPalette(palette);
    }
  }

  void applyGeometry(WindowView& v) {
    Window& window = *v.model;
    WindowWidget& w = *v.widget;
    if (v.appliedGeometry == window.geometry() && v.appliedState == window.windowState()) return;
    v.appliedGeometry = window.geometry();
    v.appliedState = window.windowState();
    if (window.windowState() == WindowState::Maximized && !window.style.locksScreen) {
      w.setMinimumSize(0, 0);
      w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      return;  // full screen, on show
    }
    // The window's size is its outer size; the desktop's frame, once known, comes off.
    const QSize frame = w.isVisible() ? w.frameGeometry().size() - w.size() : QSize(0, 0);
    const QRect outer = toPixels(window.geometry());
    w.setFixedSize(std::max(1, outer.width() - frame.width()),
                   std::max(1, outer.height() - frame.height()));
    w.move(outer.topLeft());
    if (window.style.locksScreen && screenLock) screenLock->setPlace(outer);
    // Mirrored places count from the right edge, which has just moved.
    if (w.isRightToLeft()) {
      for (ControlView& c : v.controls) syncControl(c);
    }
  }

  // Another program destroyed the window under the widget: a new widget
  // takes its place, in the model's state.
  void remakeWindow(WindowView& v) {
    if (tearingDown || !v.widget) return;
    for (ControlView& c : v.controls) c.control->changed.disconnect(c.connection);
    v.controls.clear();
    v.byControl.clear();
    v.appliedGeometry.reset();
    v.appliedState = WindowState::Normal;
    v.appliedFocusRequests = 0;
    v.shownOnce = false;
    std::unique_ptr<WindowWidget> old = std::move(v.widget);
    old->onClose = nullptr;
    old->onActivated = nullptr;
    old->onDesktopStateChange = nullptr;
    old->onShown = nullptr;
    old->onPainted = nullptr;
    build(v);
    syncWindow(v);
    old.release()->deleteLater();
  }

  void syncWindow(WindowView& v) {
    Window& window = *v.model;
    WindowWidget& w = *v.widget;
    const QString caption = displayText(window.caption());
    if (w.windowTitle() != caption) w.setWindowTitle(caption);
    const QString name = displayText(view::accessibleName(window));
    if (w.accessibleName() != name) w.setAccessibleName(name);

    const Qt::WindowFlags flags = windowFlags(window);
    if (w.windowFlags() != flags) {
      if ((w.windowFlags() ^ flags) == Qt::WindowStaysOnTopHint && w.windowHandle() != nullptr) {
        // Only on top or not (a window does that around its message box):
        // told to the desktop as the window stands, so it keeps its place
        // and the keyboard.
        w.overrideWindowFlags(flags);
        // A window that steps back or comes forward: the widget's flags
        // alone do not reach a window already mapped, its window tells the
        // window manager (the above state on X11).
        if (window.onTopRestacks() == Window::Restack::Yes) w.windowHandle()->setFlags(flags);
      } else {
        // Changing the frame hides a window on show; it is shown again below.
        w.setWindowFlags(flags);
      }
    }

    applyGeometry(v);

    const bool shown = view::onDesktop(window);
    const bool wasVisible = w.isVisible();
    if (window.style.locksScreen) {
      // Grabbed before it is mapped, so that no key slips past; it covers
      // exactly what the model says (every monitor), not one screen.
      if (shown) {
        if (!screenLock) screenLock = std::make_unique<ScreenLock>();
        screenLock->onLost = [this, &v] { remakeWindow(v); };
        screenLock->engage(&w, toPixels(window.geometry()));
        if (!w.isVisible()) w.show();
        w.raise();
      } else {
        if (screenLock) screenLock->release();
        w.hide();
      }
      // The windows that may stand above it leave the window manager's
      // care while it is up, those already on show too.
      for (auto& other : windows) {
        if (other->model->style.aboveScreenLock && other->widget) syncWindow(*other);
      }
    } else if (shown) {
      // A window coming back takes the on-top state the model gives it now:
      // one changed while it was away reached the widget, not its native
      // window (the main window is on top during a run, its notice above
      // the patron's program).
      QWindow* native = w.windowHandle();
      if ((!w.isVisible() || w.isMinimized()) && native != nullptr &&
          native->flags() != w.windowFlags()) {
        native->setFlags(w.windowFlags());
      }
      if (window.windowState() == WindowState::Maximized) {
        if (!w.isVisible() || !w.isFullScreen()) w.showFullScreen();
      } else if (w.isFullScreen() || w.isMinimized()) {
        w.showNormal();
        v.appliedGeometry.reset();
        applyGeometry(v);
      } else if (!w.isVisible()) {
        w.show();
      }
    } else if (w.isVisible() && !(window.visible() && w.isMinimized())) {
      // A window the desktop minimised stays with the desktop, which can
      // restore it; one the system minimised or hid is put away.
      w.hide();
    }

    if (shown && (window.focusRequests() != v.appliedFocusRequests || !wasVisible) &&
        window.focus() != nullptr) {
      if (QWidget* focus = widgetOf(*window.focus())) focus->setFocus(Qt::OtherFocusReason);
    }
    v.appliedFocusRequests = window.focusRequests();
  }

  // ---- What the desktop asks -------------------------------------------------

  // The window's default button that a person can see and use, pressed
  // through the model.
  bool pressDefault(Window& window) {
    for (Control* c : window.controls()) {
      auto* button = dynamic_cast<FlatButton*>(c);
      if (!button || !button->isDefault() || !button->enabled()) continue;
      QWidget* w = widgetOf(*button);
      if (!w || !w->isVisible()) continue;
      button->click();
      return true;
    }
    return false;
  }

  void closeRequested(WindowView& v, QCloseEvent* event) {
    // The program itself is ending: nothing to ask.
    if (tearingDown || !app.running()) {
      event->accept();
      return;
    }
    // The core decides (a window without a close command refuses); the
    // widget only follows the model's visibility.
    event->ignore();
    v.model->closeCommand();
  }

  static WindowState fromQt(Qt::WindowStates states) {
    if (states.testFlag(Qt::WindowMinimized)) return WindowState::Minimized;
    if (states.testFlag(Qt::WindowMaximized) || states.testFlag(Qt::WindowFullScreen))
      return WindowState::Maximized;
    return WindowState::Normal;
  }

  // The desktop minimised or restored a window: the model decides what it
  // takes. What the desktop did is not undone.
  void desktopChangedState(WindowView& v, Qt::WindowStates states) {
    if (tearingDown) return;
    const WindowState state = fromQt(states);
    const WindowState applied = std::exchange(v.appliedState, state);
    if (!v.model->desktopSetState(state)) v.appliedState = applied;
  }

  Kestrix& app;
  std::unique_ptr<QProxyStyle> indicatorStyle;  // outlives the widgets below
  std::unique_ptr<ScreenLock> screenLock;       // null until a window locks the screen
  QFont baseFont;
  std::vector<std::unique_ptr<WindowView>> windows;
  std::function<void(const std::string&)> firstShown;
  std::function<void(const std::string&)> firstPainted;
  bool tearingDown = false;
};

Renderer::Renderer(Kestrix& app) : impl_(std::make_unique<Impl>(app)) {}

Renderer::~Renderer() = default;

QWidget* Renderer::windowWidget(const std::string& windowName) {
  for (auto& view : impl_->windows) {
    if (view->model->name() == windowName) return &impl_->ensureBuilt(*view);
  }
  return nullptr;
}

QWidget* Renderer::widgetFor(const Control& control) {
  return impl_->widgetOf(control);
}

void Renderer::onFirstShown(std::function<void(const std::string& windowName)> handler) {
  impl_->firstShown = std::move(handler);
}

void Renderer::onFirstPainted(std::function<void(const std::string& windowName)> handler) {
  impl_->firstPainted = std::move(handler);
}

}  // namespace kestrix::gui
