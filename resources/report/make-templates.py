#!/usr/bin/env python3
"""Writes the report templates ZEPLAE.FR3 (English) and ZEPLAG.FR3 (German).

The templates are XML: <report> with the paper and margin in millimetres, <page> elements
(each with one title <band>) holding named <text>, <picture>, <line> and <rect> objects
placed in millimetres from the top-left corner of the printable area. The program fills the
objects by name before printing; every other object shows what the template gives it.

Run it after changing the layout or a caption:  python3 resources/report/make-templates.py
"""

from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

WIDTH = 195.9  # printable width of US Letter with 10 mm margins
HEIGHT = 259.4
NAVY = "#1f3a5f"
SHADE = "#e8eef5"
ZEBRA = "#f5f7fa"
RULE = "#8096b0"

CAPTIONS = {
    "title": ("Energy Analysis Report", "Wattmere Bericht"),
    "date": ("Date:", "Datum:"),
    "page": ("Page:", "Seite:"),
    "to": ("Customer:", "Kunde:"),
    "prepared": ("Prepared by:", "Erstellt von:"),
    "project": ("Project:", "Projekt:"),
    "systemData": ("System Data", "Systemdaten"),
    "designPoint": ("Design Point", "Auslegungspunkt"),
    "static": ("Set Point Static Head:", "min. Systemdruck:"),
    "removed": ("Removed Pressure Drop:", "Reduzier. Druckabfall:"),
    "electricity": ("Electricity", "Elektrizität"),
    "costKwh": ("Cost per kWh:", "Kosten pro kWh:"),
    "incentive": ("Utility Incentive:", "Energiesparprämie:"),
    "motor": ("AC Motor", "AC-Motordaten"),
    "motorPower": ("Motor Power:", "Motorleistung:"),
    "motorEff": ("Motor Efficiency:", "Wirkungsgrad:"),
    "drive": ("Drive", "FU-Daten"),
    "drivePower": ("Drive Power:", "FU-Leistung:"),
    "driveEff": ("Drive Efficiency:", "FU-Wirkungsgrad:"),
    "driveCost": ("Drive Cost:", "FU-Kosten:"),
    "duty": ("Duty Cycle and Yearly Energy", "Arbeitszyklus und Jahresenergie"),
    "flow": ("Flow (%)", "Fluss (%)"),
    "timeP": ("Time (%)", "Zeit (%)"),
    "timeH": ("Time (Hrs)", "Zeit (Std.)"),
    "kwhYear": ("kWh/Year", "kW-h/Jahr"),
    "driveColumn": ("Drive", "FU"),
    "total": ("Total:", "Summe:"),
    "kwhSavings": ("kWh Savings:", "kWh-Einsparung:"),
    "yearlySavings": ("Yearly Cost Savings:", "Jährliche Kosteneinspar.:"),
    "limits": ("* = System Design Limits", "* = Systemgrenzwerte"),
    "energySavings": ("Energy Savings", "Energieeinsparungen"),
    "individual": ("Individual System Costs", "Individuelle Systemkosten"),
    "initial": ("Initial Costs*:", "Anschaffungskosten*:"),
    "yearlyEnergy": ("Yearly Energy Costs:", "Jahresenergiekosten:"),
    "otherYearly": ("Other Yearly Costs:", "Andere Jahreskosten:"),
    "driveSystem": ("Drive System", "FU-System"),
    "comparison": ("Drive System Cost Comparison", "Kostenvergleich FU-System"),
    "incremental": ("Drive System incl. Initial Costs:", "FU-System inkl. Anschaffkst.:"),
    "costSavings": ("Cost Savings", "Kosteneinsparungen"),
    "yearlyEnergySavings": ("Yearly Energy Cost Savings:", "Jährl. Ener.kosteneinspar.:"),
    "otherSavings": ("Other Yearly Cost Savings:", "And. jährl. Kst.-Einspar.:"),
    "net": ("Net Cost Savings", "Nettokosteneinsparungen"),
    "payback": ("Simple Payback:", "Einfache Amortisationszeit:"),
    "remark": ("*Initial costs including the drive cost",
               "*Anschaffungskost. inkl. FU-Kosten"),
    "disclaimer": ("The calculations of this report rest on the data available. Orvek takes no "
                   "responsibility for the accuracy of the data given or of the resulting report.",
                   "Die Berechnungen dieses Berichts beruhen auf den verfügbaren Daten. Orvek "
                   "übernimmt keine Verantwortung für die Richtigkeit der angegebenen Daten oder "
                   "des daraus entstandenen Berichts."),
    "charts": ("Charts", "Diagramme"),
    "costTitle": ("Initial and Annual Cost Details", "Details zu Anschaffungs- und Jahreskosten"),
    "initC": ("Initial Costs, Comparison System", "Anschaffkosten, Vergleichssys."),
    "initD": ("Initial Costs, Drive System", "Anschaffkosten, FU-System"),
    "anuC": ("Yearly Costs, Comparison System", "Jahreskosten, Vergleichssys."),
    "anuD": ("Yearly Costs, Drive System", "Jahreskosten, FU-System"),
    "installation": ("Installation", "Installation"),
    "startup": ("Startup", "Start"),
    "equipment": ("Equipment", "Ausrüstung"),
    "maintenance": ("Maintenance", "Wartung"),
    "incentiveTotal": ("Utility Incentive:", "Energiesparprämie:"),
    "costHeading": ("Drive Cost and Utility Incentive", "FU-Kosten und Energiesparprämie"),
    "footer": ("Orvek Wattmere", "Orvek Wattmere"),
}


class Band:
    def __init__(self, lang):
        self.lang = lang
        self.items = []

    def caption(self, key):
        return CAPTIONS[key][self.lang]

    def text(self, name, x, y, w, h, content="", size=8.0, bold=False, italic=False,
             align="left", valign="center", wrap=False, color=None, fill=None):
        attrs = {"name": name, "x": x, "y": y, "w": w, "h": h, "size": size}
        if bold:
            attrs["bold"] = 1
        if italic:
            attrs["italic"] = 1
        if align != "left":
            attrs["align"] = align
        if valign != "center":
            attrs["valign"] = valign
        if wrap:
            attrs["wrap"] = 1
        if color:
            attrs["color"] = color
        if fill:
            attrs["fill"] = fill
        self.items.append(("text", attrs, content))

    def label(self, name, x, y, w, key, **options):
        self.text(name, x, y, w, 4.2, self.caption(key), **options)

    def picture(self, name, x, y, w, h, source=None):
        attrs = {"name": name, "x": x, "y": y, "w": w, "h": h}
        if source:
            attrs["source"] = source
        self.items.append(("picture", attrs, ""))

    def line(self, name, x1, y1, x2, y2, width=0.25, color=RULE):
        self.items.append(("line", {"name": name, "x": x1, "y": y1, "w": x2 - x1, "h": y2 - y1,
                                    "width": width, "color": color}, ""))

    def rect(self, name, x, y, w, h, width=0.3, color=RULE, fill=None):
        attrs = {"name": name, "x": x, "y": y, "w": w, "h": h, "width": width, "color": color}
        if fill:
            attrs["fill"] = fill
        self.items.append(("rect", attrs, ""))

    def heading(self, name, y, key, x=0.0, w=WIDTH):
        self.text(name, x, y, w, 6, " " + self.caption(key), size=10, bold=True, color=NAVY,
                  fill=SHADE)

    def xml(self):
        lines = []
        for element, attrs, content in self.items:
            rendered = " ".join(f"{key}={quoteattr(str(round(value, 2)) if isinstance(value, float) else str(value))}"
                                for key, value in attrs.items())
            if content:
                lines.append(f"      <{element} {rendered}>{escape(content)}</{element}>")
            else:
                lines.append(f"      <{element} {rendered}/>")
        return "\n".join(lines)


def header(band, title_key, with_logo=True):
    if with_logo:
        band.picture("MAIN_LOGO", 0, 0, 40, 14.7, "orvek-logo.svg")
    band.text("REPORT_TITLE", 45, 0, 105, 8, band.caption(title_key), size=15, bold=True,
              color=NAVY)
    band.text("APPLICATION_TYPE", 45, 8, 105, 6, "", size=10.5, color=NAVY)
    band.label("DATE_CAPTION", 150, 1, 18, "date", align="right")
    band.text("DATE_FIELD", 169, 1, WIDTH - 169, 4.2, "[Date]", align="right")
    band.label("PAGE_CAPTION", 150, 6, 18, "page", align="right")
    band.text("PAGE_FIELD", 169, 6, WIDTH - 169, 4.2, "[Page#]", align="right")
    band.line("HEADER_RULE", 0, 16.5, WIDTH, 16.5, width=0.6, color=NAVY)


def footer(band):
    band.line("FOOTER_RULE", 0, HEIGHT - 7, WIDTH, HEIGHT - 7, width=0.3)
    band.label("FOOTER_TITLE", 0, HEIGHT - 5.5, 80, "footer", size=7.5, color=RULE)
    band.text("FOOTER_PAGE", WIDTH - 40, HEIGHT - 5.5, 40, 4.2,
              band.caption("page") + " [Page#]", size=7.5, color=RULE, align="right")


def value_row(band, y, caption_name, caption, value_name, x=0.0, caption_width=42.0,
              value_width=50.0, bound_caption=False):
    if bound_caption:
        band.text(caption_name, x, y, caption_width, 4.2, "", bold=False)
    else:
        band.label(caption_name, x, y, caption_width, caption)
    band.text(value_name, x + caption_width, y, value_width, 4.2, "", bold=True)


def summary_page(lang):
    band = Band(lang)
    header(band, "title")

    # Customer, company and project.
    band.label("TO_Field", 0, 19.5, 60, "to", bold=True, color=NAVY)
    band.rect("SHAPE2", 0, 24, 92, 33)
    band.text("CUSTOMER_INFO_FIELD", 2.5, 25.5, 88, 30, "", size=8.5, valign="top", wrap=True)
    band.picture("COMPANY_LOGO_FIELD", 97, 19.5, 46, 16)
    band.text("COMPANY_INFO_FIELD", 97, 37, 48, 20, "", size=7.5, valign="top", wrap=True)
    band.label("PREPBY_CAPTION", 148, 19.5, WIDTH - 148, "prepared", bold=True, color=NAVY)
    band.text("PREPBY_INFO_FIELD", 148, 24, WIDTH - 148, 17, "", size=8, valign="top", wrap=True)
    band.label("PROJECT_CAPTION", 148, 42, WIDTH - 148, "project", bold=True, color=NAVY)
    band.text("PROJECT_NO_FIELD", 148, 46.5, WIDTH - 148, 10, "", size=9, bold=True,
              valign="top", wrap=True)

    # System data: the design point and electricity on the left, motor and drive on the right.
    band.heading("SYSTEM_DATA_TITLE", 60, "systemData")
    y = 68.0
    step = 4.4
    band.label("DESIGN_POINT_TITLE", 0, y, 90, "designPoint", bold=True, color=NAVY)
    for i in range(1, 4):
        value_row(band, y + i * step, f"VAR_TITLE0{i}", None, f"VAR0{i}", bound_caption=True)
    value_row(band, y + 4 * step, "STATIC_HEAD_CAPTION", "static", "SETPOINT_STATIC_HEAD_FIELD")
    value_row(band, y + 5 * step, "REMOVED_DROP_CAPTION", "removed", "REMOVED_PRESSURE_DROP_FIELD")
    band.label("ELECTRICITY_TITLE", 0, y + 6.3 * step, 90, "electricity", bold=True, color=NAVY)
    value_row(band, y + 7.3 * step, "COST_KWH_CAPTION", "costKwh", "COST_PER_KWHR_FIELD")
    value_row(band, y + 8.3 * step, "INCENTIVE_CAPTION", "incentive", "UTILITY_INCENTIVE_FIELD")
    x = 100.0
    band.label("MOTOR_TITLE", x, y, 90, "motor", bold=True, color=NAVY)
    value_row(band, y + step, "MOTOR_POWER_CAPTION", "motorPower", "MOTOR_POWER_FIELD", x=x)
    value_row(band, y + 2 * step, "MOTOR_EFF_CAPTION", "motorEff", "MOTOR_EFF_FIELD", x=x)
    band.label("DRIVE_TITLE", x, y + 3.3 * step, 90, "drive", bold=True, color=NAVY)
    value_row(band, y + 4.3 * step, "DRIVE_POWER_CAPTION", "drivePower", "DRIVE_POWER_FIELD", x=x)
    value_row(band, y + 5.3 * step, "DRIVE_EFF_CAPTION", "driveEff", "DRIVE_EFF_FIELD", x=x)
    value_row(band, y + 6.3 * step, "DRIVE_COST_CAPTION", "driveCost", "DRIVE_COST_FIELD", x=x)

    # Duty cycle and energy table.
    top = 111.0
    band.heading("DUTY_TITLE", top, "duty")
    columns = [(0, 30), (30, 60), (60, 96), (96, 146), (146, WIDTH)]
    head = top + 7.5
    band.rect("TABLE_HEAD_SHADE", 0, head, WIDTH, 8.4, width=0, fill=SHADE)
    for (left, right), key in zip(columns[:3], ["flow", "timeP", "timeH"]):
        band.text(f"HEAD_{key.upper()}", left, head, right - left - 2, 8.4, band.caption(key),
                  bold=True, align="right")
    band.text("COMPARE_SYSTEM_TITLE", columns[3][0], head, columns[3][1] - columns[3][0] - 2,
              4.2, "", bold=True, align="right")
    band.label("COMPARE_UNIT", columns[3][0], head + 4.2, columns[3][1] - columns[3][0] - 2,
               "kwhYear", align="right")
    band.label("DRIVE_COLUMN_TITLE", columns[4][0], head, columns[4][1] - columns[4][0] - 2,
               "driveColumn", bold=True, align="right")
    band.label("DRIVE_UNIT", columns[4][0], head + 4.2, columns[4][1] - columns[4][0] - 2,
               "kwhYear", align="right")
    band.line("TABLE_HEAD_RULE", 0, head + 8.4, WIDTH, head + 8.4, width=0.4, color=NAVY)
    row_height = 4.2
    first = head + 9.0
    for i, percent in enumerate(range(100, 0, -10)):
        tag = f"{percent:03d}"
        y = first + i * row_height
        if i % 2 == 1:
            band.rect(f"ROW_SHADE_{tag}", 0, y, WIDTH, row_height, width=0, fill=ZEBRA)
        names = [f"FLOW_{tag}_FIELD", f"TIMEP_{tag}_FIELD", f"TIMEH_{tag}_FIELD",
                 f"SYSTEM_KW{tag}_FIELD", f"DRIVE_KW{tag}_FIELD"]
        for (left, right), name in zip(columns, names):
            band.text(name, left, y, right - left - 2, row_height, "", align="right")
    totals = first + 10 * row_height + 0.6
    band.line("TABLE_TOTAL_RULE", 0, totals, WIDTH, totals, width=0.4, color=NAVY)
    band.label("TOTAL_CAPTION", 0, totals + 0.8, 30, "total", bold=True)
    band.text("HOURS_OF_OPERATION", columns[2][0], totals + 0.8, columns[2][1] - columns[2][0] - 2,
              4.2, "", bold=True, align="right")
    band.text("TOTAL_SYSTEM_POWER_FIELD", columns[3][0], totals + 0.8,
              columns[3][1] - columns[3][0] - 2, 4.2, "", bold=True, align="right")
    band.text("TOTAL_DRIVE_POWER_FIELD", columns[4][0], totals + 0.8,
              columns[4][1] - columns[4][0] - 2, 4.2, "", bold=True, align="right")
    results = totals + 6.5
    band.label("KWH_SAVINGS_CAPTION", 96, results, 50, "kwhSavings", bold=True, align="right")
    band.text("TOTAL_POWER_SAVINGS_FIELD", columns[4][0], results,
              columns[4][1] - columns[4][0] - 2, 4.2, "", bold=True, align="right")
    band.label("YEARLY_SAVINGS_CAPTION", 96, results + 4.6, 50, "yearlySavings", bold=True,
               align="right")
    band.text("ANNUAL_POWER_SAVINGS_FIELD", columns[4][0], results + 4.6,
              columns[4][1] - columns[4][0] - 2, 4.2, "", bold=True, align="right")
    band.label("SYSTEM_LIMIT_LABEL", 0, results, 90, "limits", size=7.5)
    band.text("LOW_SPEED_LABEL", 0, results + 4.6, 90, 4.2, "", size=7.5, bold=True,
              color="#c00000")

    # Savings: each system's costs on the left, the drive system's comparison on the right.
    top = results + 11.5
    box_height = HEIGHT - 10 - top
    band.rect("ENERGY_SAVINGS_RECTANGLE", 0, top, WIDTH, box_height, width=0.4, color=NAVY)
    band.text("MAIN_TITLE_ENERGY_SAVINGS", 0.2, top + 0.2, WIDTH - 0.4, 6,
              " " + band.caption("energySavings"), size=10, bold=True, color=NAVY, fill=SHADE)
    y = top + 8
    band.label("INIDIVIDUAL_SYSTEM_COST_TITLE", 2, y, 90, "individual", bold=True, color=NAVY)
    band.text("COMPARE_SYSTEM_01S", 38, y + 4.6, 28, 8.4, "", bold=True, align="right",
              valign="bottom", wrap=True, size=7.5)
    band.label("DRIVE_SYSTEM_01S", 66, y + 8.8, 26, "driveSystem", bold=True, align="right",
               size=7.5)
    band.line("F005", 2, y + 13.2, 92, y + 13.2, width=0.3, color=NAVY)
    rows = [("F001", "initial", "ENERGY_SAVINGS_INITIAL_COST_FIELD",
             "DRIVE_ENERGY_SAVINGS_INITIAL_COST_FIELD"),
            ("F002", "yearlyEnergy", "SYSTEM_ENERGY_SAVINGS_ANNUAL_COST_FIELD",
             "DRIVE_ENERGY_SAVINGS_ANNUAL_COST_FIELD"),
            ("F003", "otherYearly", "SYSTEM_ENERGY_SAVINGS_OTHER_COST_FIELD",
             "DRIVE_ENERGY_SAVINGS_OTHER_COST_FIELD")]
    for i, (caption, key, compare, drive) in enumerate(rows):
        ry = y + 14 + i * 4.6
        band.label(caption, 2, ry, 38, key, size=7.5)
        band.text(compare, 38, ry, 28, 4.2, "", align="right", size=7.5)
        band.text(drive, 66, ry, 26, 4.2, "", align="right", size=7.5)
    band.line("F006", 2, y + 28, 92, y + 28, width=0.3)
    band.label("F004", 2, y + 29, 38, "driveCost", size=7.5)
    band.text("DRIVE_ENERGY_SAVINGS_COST_FIELD", 66, y + 29, 26, 4.2, "", align="right", size=7.5)
    band.line("F007", 96, y, 96, top + box_height - 2, width=0.3)
    band.label("INCENTIVE_REMARK_LABEL", 2, top + box_height - 5.5, 90, "remark", size=6.5,
               italic=True)

    x = 100.0
    band.label("DRIVE_SYSTEM_COST_COMPARISON_TITLE", x, y, 90, "comparison", bold=True,
               color=NAVY)
    savings = [("S001", "incremental", "SAVINGS_SYSTEM_FIELD"),
               ("S002", "incentive", "SAVINGS_UTILITY_INCENTIVE_FIELD")]
    for i, (caption, key, value) in enumerate(savings):
        band.label(caption, x, y + 4.8 + i * 4.6, 55, key, size=7.5)
        band.text(value, x + 55, y + 4.8 + i * 4.6, WIDTH - x - 57, 4.2, "", align="right",
                  size=7.5)
    band.label("COST_SAVINGS_LABEL", x, y + 14.4, 90, "costSavings", bold=True, color=NAVY)
    savings = [("S003", "yearlyEnergySavings", "SAVINGS_ANNUAL_FIELD"),
               ("S004", "otherSavings", "SAVINGS_OTHER_FIELD")]
    for i, (caption, key, value) in enumerate(savings):
        band.label(caption, x, y + 19.2 + i * 4.6, 55, key, size=7.5)
        band.text(value, x + 55, y + 19.2 + i * 4.6, WIDTH - x - 57, 4.2, "", align="right",
                  size=7.5)
    band.label("NET_COST_SAVINGS_TITLE", x, y + 29, 90, "net", bold=True, color=NAVY)
    band.label("S005", x, y + 34, 55, "payback", bold=True, size=9)
    band.text("PAYBACK_FIELD", x + 55, y + 34, WIDTH - x - 57, 4.2, "", bold=True, size=9,
              align="right", color=NAVY)

    band.text("DISCLAIMER", 0, HEIGHT - 8.5, WIDTH, 8, band.caption("disclaimer"), size=6.5,
              italic=True, wrap=True, color="#555555", valign="bottom")
    return band


def chart_page(lang, pictures):
    band = Band(lang)
    header(band, "charts")
    tops = [20.0, 20.0 + (HEIGHT - 30) / 2 + 2]
    height = (HEIGHT - 30) / 2 - 2
    for top, picture in zip(tops, pictures):
        band.picture(picture, 0, top, WIDTH, height)
    footer(band)
    return band


def cost_page(lang):
    band = Band(lang)
    header(band, "costTitle")
    band.heading("COST_DRIVE_TITLE", 20, "costHeading")
    band.label("CD_DRIVE_COST_CAPTION", 1, 28, 45, "driveCost")
    band.text("CD_DRIVE_COST_FIELD", 46, 28, 30, 4.2, "", bold=True, align="right")
    band.label("CD_INCENTIVE_CAPTION", 1, 33, 45, "incentiveTotal")
    band.text("CD_UTILITY_INCENTIVE_FIELD", 46, 33, 30, 4.2, "", align="right")
    band.text("CD_MOTOR_POWER_FIELD", 78, 33, 30, 4.2, "", align="left")
    band.text("CD_EQUALS", 108, 33, 6, 4.2, "=", align="center")
    band.text("CD_INCENTIVE_TOTAL", 114, 33, 30, 4.2, "", bold=True, align="right")

    def table(prefix, title_key, x, y, row_keys, named_from):
        width = WIDTH / 2 - 3
        band.text(f"{prefix}_TITLE", x, y, width, 6, " " + band.caption(title_key), size=9.5,
                  bold=True, color=NAVY, fill=SHADE)
        for i, key in enumerate(row_keys, start=1):
            ry = y + 7 + (i - 1) * 4.8
            caption = f"{prefix}_TF{i:03d}"
            if i >= named_from:
                band.text(caption, x + 1, ry, width * 0.6, 4.2, "")
            else:
                band.label(caption, x + 1, ry, width * 0.6, key)
            band.text(f"{prefix}_F{i:03d}", x + width * 0.6, ry, width * 0.4 - 1, 4.2, "",
                      align="right")
        ty = y + 7 + len(row_keys) * 4.8 + 0.6
        band.line(f"{prefix}_RULE", x, ty, x + width, ty, width=0.4, color=NAVY)
        band.label(f"{prefix}_TOTAL_CAPTION", x + 1, ty + 0.8, width * 0.6, "total", bold=True)
        band.text(f"{prefix}_TOTAL", x + width * 0.6, ty + 0.8, width * 0.4 - 1, 4.2, "",
                  bold=True, align="right")

    initial = ["installation", "startup", "equipment", None, None]
    yearly = ["maintenance", None, None, None]
    table("INITC", "initC", 0, 44, initial, 4)
    table("INITD", "initD", WIDTH / 2 + 3, 44, initial, 4)
    table("ANUC", "anuC", 0, 84, yearly, 2)
    table("ANUD", "anuD", WIDTH / 2 + 3, 84, yearly, 2)
    footer(band)
    return band


def write(lang, path):
    pages = [("Page1", summary_page(lang)),
             ("GRAPH_PAGE1", chart_page(lang, ["ENERGY_PICTURE1", "ENERGY_PICTURE2"])),
             ("GRAPH_PAGE2", chart_page(lang, ["ENERGY_PICTURE3", "ENERGY_PICTURE4"])),
             ("GRAPH_PAGE3", chart_page(lang, ["ENERGY_PICTURE5"])),
             ("COST_DETAIL_PAGE", cost_page(lang))]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Written by make-templates.py: change the script, not this file. -->',
           '<report version="1" paperWidth="215.9" paperHeight="279.4" margin="10">']
    for number, (name, band) in enumerate(pages, start=1):
        out.append(f'  <page name="{name}">')
        out.append(f'    <band name="TitleBand{number}" type="title">')
        out.append(band.xml())
        out.append("    </band>")
        out.append("  </page>")
    out.append("</report>")
    path.write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    folder = Path(__file__).resolve().parent
    write(0, folder / "ZEPLAE.FR3")
    write(1, folder / "ZEPLAG.FR3")
