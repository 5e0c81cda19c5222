/*
 * Works out the battery estimate in the station dialog from what its controls hold at the moment,
 * before anything is stored. The settings come from the dialog's working copy, then the typed
 * counts and the GSM call box override them, and compute_budget turns the result into charges.
 * From there one path fills the label, the bar with its hint, and the warning; a budget that
 * cannot be known shows its reason instead. The helpers group the charges for the bar and write
 * numbers in the user's language.
 */
#include "app/station_estimate.h"

#include "fleet/energy_budget.h"
#include "fleet/fleet_text.h"
#include "lib/lib_locale.h"
#include "lib/lib_tr.h"
#include "station/wedit_dorvi1f.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// the units the station dialog's counts are typed in: hours for the GSM interval, minutes
// for the others
constexpr int32_t seconds_per_hour = 3600;
constexpr int32_t seconds_per_minute = 60;

// the consumers as the bar groups them: sleep, each sequence, the GSM's time, the calls
std::vector<std::pair<std::string, double>> consumer_groups(const energy_budget& budget) {
    std::vector<std::pair<std::string, double>> groups;
    groups.emplace_back(consumer_name(consumer_sleep), budget.charge[consumer_sleep]);
    for (int sequence = 0; sequence < 3; ++sequence) {
        double sum = 0;
        // The bound is inclusive, so power_port_count + 1 parts are added for each sequence; with
        // "<" the last part's charge would be missing from the bar.
        for (int part = 0; part <= power_port_count; ++part)
            sum += budget.charge[consumer_of_sequence(sequence, part)];
        groups.emplace_back(sequence_title(sequence), sum);
    }
    groups.emplace_back(consumer_name(consumer_gsm), budget.charge[consumer_gsm]);
    groups.emplace_back(consumer_name(consumer_calls), budget.charge[consumer_calls]);
    // Groups without a charge get no share and no line in the hint. Written as !(x > 0), the test
    // drops a NaN as well, which would otherwise upset the sort.
    groups.erase(
        std::remove_if(groups.begin(), groups.end(), [](const auto& group) { return !(group.second > 0); }),
        groups.end());
    // The largest consumer comes first; equal charges keep the order in which they were added
    // above.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return groups;
}

// a number with that many decimals as the user's language writes it ("1,46" in French)
std::string shown_number(double value, int decimals) {
    return decimal_to_user(budget_number(value, decimals));
}

// a figure as a person reads it: "1", "0.33", "10.5" (with the language's separator)
std::string figure(double value) {
    std::string text = budget_number(value, 2);
    // "10.50" loses one zero and becomes "10.5"; "10.00" loses both zeros and then the point, and
    // the break leaves "10". Zeros go only while there is a point, so those of a whole number are
    // kept. The language's separator is put in last because the loop looks for ".".
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.pop_back();
        if (dot) break;
    }
    return decimal_to_user(text);
}

} // namespace

void show_station_estimate(TFedit& dialog) {
    const power_model model = current_power_model();
    const bool utf8 = dialog.encoding == text_encoding::utf8;
    station_settings settings = read_station_settings(dialog.working_copy, utf8);
    // the counts as typed, in seconds as OK stores them
    const std::pair<const Edit*, int32_t*> counts[] = {
        {&dialog.ed_acq_interval0, &settings.acq_interval[0]},
        {&dialog.ed_acq_interval1, &settings.acq_interval[1]},
        {&dialog.ed_gsm_interval, &settings.gsm_interval},
        {&dialog.ed_gsm_duration, &settings.gsm_duration},
        {&dialog.ed_gsm_sms_duration, &settings.gsm_sms_duration}};
    for (size_t i = 0; i < std::size(counts); ++i) {
        // The row is recognised by its control's address: the GSM interval is converted with 3600,
        // the other four with 60.
        const int32_t unit =
            counts[i].first == &dialog.ed_gsm_interval ? seconds_per_hour : seconds_per_minute;
        *counts[i].second = TFedit::stored_seconds(counts[i].first->text, unit);
        // The index ties each row to its place in unreadable_text, so the rows of counts cannot be
        // reordered alone. A count of zero or less is passed on as text, for instance "0"; a
        // positive one clears what reading the working copy may have left there.
        settings.unreadable_text[i] =
            *counts[i].second <= 0 ? std::to_string(*counts[i].second) : std::string();
    }
    settings.gsm_call = dialog.cb_gsm_call.checked;
    const energy_budget budget = compute_budget(settings, model);

    // Emptied before the test below, so that an unknown budget leaves no shares or hint from an
    // earlier call behind.
    dialog.img_budget.shares.clear();
    dialog.img_budget.share_names.clear();
    dialog.img_budget.hint.clear();
    if (!budget.known) {
        dialog.lb_budget.caption = budget.reason;
        dialog.img_budget.visible = false;
        dialog.lb_budget_warning.caption.clear();
        dialog.lb_budget_warning.visible = false;
        return;
    }
    dialog.lb_budget.caption =
        ostrel_arg(ostrel_tr("budget", "Battery about %1 days"), days_text(budget.life_days)) + "\n" +
        ostrel_arg(ostrel_tr("budget", "Average %1 mA, %2 mAh a day"), figure(budget.average_mA),
                   shown_number(budget.charge_per_day, 1)) +
        "\n" +
        (figure(budget.switch_ons_per_day) == "1"
             ? ostrel_arg(ostrel_tr("budget", "GSM on %1 h a month, 1 switch-on a day"),
                          figure(budget.gsm_hours_per_month))
             : ostrel_arg(ostrel_tr("budget", "GSM on %1 h a month, %2 switch-ons a day"),
                          figure(budget.gsm_hours_per_month), figure(budget.switch_ons_per_day))) +
        "\n" +
        (budget.alarm_known
             ? ostrel_arg(ostrel_tr("budget", "One alarm: %1 mAh"), shown_number(budget.alarm_mAh, 1))
             : ostrel_tr("budget", "One alarm: cannot tell"));
    for (const auto& [name, charge] : consumer_groups(budget)) {
        // The bar takes fractions and the hint percentages: 3 mAh out of 12 a day is a share of
        // 0.25 and reads 25 %. shares and share_names grow together, so the same index names a
        // share.
        const double share = charge / budget.charge_per_day;
        dialog.img_budget.shares.push_back(share);
        dialog.img_budget.share_names.push_back(name);
        if (!dialog.img_budget.hint.empty()) dialog.img_budget.hint += "\n";
        dialog.img_budget.hint += ostrel_arg(ostrel_tr("budget", "%1: %2 mAh (%3 %)"), name,
                                             shown_number(charge, 2), shown_number(100 * share, 0));
    }
    dialog.img_budget.visible = true;
    dialog.lb_budget_warning.caption = budget_warning(settings, budget, model);
    dialog.lb_budget_warning.visible = !dialog.lb_budget_warning.caption.empty();
}
