/*
 * Turns haptic calls into requests that are stored for the report and passed on to an output if
 * one is set. The play and stop methods do nothing while the switch is off; otherwise they fill in
 * a request and hand it to Record, which stamps the game time. The end of a continuous haptic is
 * kept apart, in real time, and compared with the clock on demand, so nothing has to run when it
 * expires.
 */
#include "engine/platform/Haptics.h"

#include <cmath>

#include "engine/content/FieldCodec.h"

namespace zarq {
namespace {

using OrderedJson = nlohmann::ordered_json;

double ReportTime(double t) {
  // Keeps six decimals: 1.23456789 becomes 1.234568.
  return std::round(t * 1e6) / 1e6;
}

OrderedJson ReportFloat(float value) {
  // Widening 0.1f straight to double would print 0.10000000149011612, so the number comes from the
  // float codec; whatever it writes as a non-number becomes null.
  const Json written = Codec<float>::Write(value);
  return written.is_number() ? OrderedJson(written.get<double>()) : OrderedJson(nullptr);
}

// A number that came in from a script and names no type is written as the number.
OrderedJson TypeName(HapticType type) {
  const std::string* name = EnumTraits<HapticType>::Info().NameOf(static_cast<int>(type));
  return name ? OrderedJson(*name) : OrderedJson(static_cast<int>(type));
}

const char* KindName(HapticRequest::Kind kind) {
  switch (kind) {
    case HapticRequest::Kind::Predefined:
      return "predefined";
    case HapticRequest::Kind::Transient:
      return "transient";
    case HapticRequest::Kind::Continuous:
      return "continuous";
    case HapticRequest::Kind::StopContinuous:
      return "stopContinuous";
  }
  // Reached only by a value outside the enum.
  return "predefined";
}

}  // namespace

void Haptics::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_ || !continuousRunning()) return;
  // Nothing may be felt once the player turned haptics off, not even the rest of a long one.
  continuousEnds_ = -1.0;
  // StopContinuous would return early here, as the switch is already off. This stop goes to the
  // output alone and is not stored, so the report does not show it.
  HapticRequest stop;
  stop.kind = HapticRequest::Kind::StopContinuous;
  stop.t = time_.time();
  if (output_) output_->Haptic(stop);
}

void Haptics::Record(HapticRequest request) {
  request.t = time_.time();
  // The output must see the request before the next line moves it away.
  if (output_) output_->Haptic(request);
  requests_.push_back(std::move(request));
}

void Haptics::PlayPredefined(HapticType type, HapticOptions options) {
  if (!enabled_) return;
  HapticRequest request;
  request.kind = HapticRequest::Kind::Predefined;
  request.type = type;
  request.options = std::move(options);
  Record(std::move(request));
}

void Haptics::PlayTransient(float intensity, float sharpness, HapticOptions options) {
  if (!enabled_) return;
  HapticRequest request;
  request.kind = HapticRequest::Kind::Transient;
  request.intensity = intensity;
  request.sharpness = sharpness;
  request.options = std::move(options);
  Record(std::move(request));
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration,
                             HapticOptions options) {
  if (!enabled_) return;
  HapticRequest request;
  request.kind = HapticRequest::Kind::Continuous;
  request.intensity = intensity;
  request.sharpness = sharpness;
  request.duration = duration;
  request.options = std::move(options);
  // Overwriting the end is what replaces a haptic that still runs. Started at 2.0 for 0.5 seconds,
  // it ends at 2.5 even if game time is slowed.
  continuousEnds_ = time_.realTimeSinceStartup() + duration;
  Record(std::move(request));
}

// The request is recorded even when no continuous haptic runs.
void Haptics::StopContinuous() {
  if (!enabled_) return;
  continuousEnds_ = -1.0;
  HapticRequest request;
  request.kind = HapticRequest::Kind::StopContinuous;
  Record(std::move(request));
}

// A negative end means none. With an end of 2.5, a clock at 2.4999999999 already counts as
// finished.
bool Haptics::continuousRunning() const {
  // Real time is a sum of frame times: a run that whole frames reach exactly ends on that frame.
  return continuousEnds_ >= 0.0 && time_.realTimeSinceStartup() + 1e-9 < continuousEnds_;
}

OrderedJson Haptics::ToJson() const {
  OrderedJson out = OrderedJson::array();
  for (const HapticRequest& request : requests_) {
    OrderedJson entry = {{"t", ReportTime(request.t)}, {"kind", KindName(request.kind)}};
    // Each kind writes just the fields it uses; the options are left out of the report.
    switch (request.kind) {
      case HapticRequest::Kind::Predefined:
        entry["type"] = TypeName(request.type);
        break;
      case HapticRequest::Kind::Continuous:
        entry["intensity"] = ReportFloat(request.intensity);
        entry["sharpness"] = ReportFloat(request.sharpness);
        entry["duration"] = ReportFloat(request.duration);
        break;
      case HapticRequest::Kind::Transient:
        entry["intensity"] = ReportFloat(request.intensity);
        entry["sharpness"] = ReportFloat(request.sharpness);
        break;
      case HapticRequest::Kind::StopContinuous:
        break;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

void Haptics::AddToReport(OrderedJson& report) const {
  report["haptics"] = ToJson();
}

}  // namespace zarq
