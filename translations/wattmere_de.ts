<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AnalysisWindowStrings</name>
    <message>
        <source>The Design Head and Static Head Set Point entry are out of range! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_01</comment>
        <translation>Die Eingaben für Auslegungsdruck und Sollwert statischer Druck liegen außerhalb des zulässigen Bereichs! Bitte geben Sie Auslegungsdruck und Sollwert statischer Druck erneut ein.</translation>
    </message>
    <message>
        <source>The Design Head must be greater than the removed pressure drop! Please re-enter the Design Head or Removed Pressure drop.</source>
        <comment>IDS_02</comment>
        <translation>Die Auslegungsförderhöhe muss größer als der entfallene Druckverlust sein! Bitte geben Sie die Auslegungsförderhöhe oder den entfallenen Druckverlust erneut ein.</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Design Head and Static Head Set Point.</source>
        <comment>IDS_03</comment>
        <translation>Der Sollwert statischer Druck muss kleiner oder gleich dem Auslegungsdruck sein! Bitte geben Sie Auslegungsdruck und Sollwert statischer Druck erneut ein.</translation>
    </message>
    <message>
        <source>Motor Power must be greater or equal to the Shaft Power! Please re-enter Motor Power and Shaft Power.</source>
        <comment>IDS_04</comment>
        <translation>Die Motorleistung muss größer oder gleich der Wellenleistung sein! Bitte geben Sie Motorleistung und Wellenleistung erneut ein.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Shaft Power! Please re-enter Drive Power and Shaft Power.</source>
        <comment>IDS_05</comment>
        <translation>Die FU-Leistung muss größer oder gleich der Wellenleistung sein! Bitte geben Sie FU-Leistung und Wellenleistung erneut ein.</translation>
    </message>
    <message>
        <source>Drive Power must be greater or equal to the Motor Power! Please re-enter Drive Power or Motor Power.</source>
        <comment>IDS_06</comment>
        <translation>Die FU-Leistung muss größer oder gleich der Motorleistung sein! Bitte geben Sie FU-Leistung oder Motorleistung erneut ein.</translation>
    </message>
    <message>
        <source>The End point currently falls below the design point flow, as a result the End point will be reset to twice the design point flow.</source>
        <comment>IDS_10</comment>
        <translation>Der Endpunkt liegt derzeit unterhalb des Volumenstroms im Auslegungspunkt; daher wird der Endpunkt auf den doppelten Volumenstrom im Auslegungspunkt zurückgesetzt.</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_11</comment>
        <translation>Eine Pumpenanalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine zuvor gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_12</comment>
        <translation>Eine Ventilatoranalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine zuvor gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <comment>IDS_13</comment>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle percentages before proceeding.</source>
        <comment>IDS_14</comment>
        <translation>Die Summe der eingegebenen Prozentanteile des Arbeitszyklus ergibt nicht 100 %. Bitte passen Sie die Prozentanteile des Arbeitszyklus an, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The Static Head Set Point must be smaller or equal to Design Head! Please re-enter Static Head Set Point.</source>
        <comment>IDS_15</comment>
        <translation>Der Sollwert statischer Druck muss kleiner oder gleich dem Auslegungsdruck sein! Bitte geben Sie den Sollwert statischer Druck erneut ein.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_16</comment>
        <translation>Die eingegebenen Systemdaten sind ungültig! Bitte geben Sie die Systemdaten erneut ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>The System Data entered is not valid! Please re-enter the system data in order to continue.</source>
        <comment>IDS_17</comment>
        <translation>Die eingegebenen Systemdaten sind ungültig! Bitte geben Sie die Systemdaten erneut ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_18</comment>
        <translation>Die eingegebenen Daten sind ungültig! Bitte passen Sie Ihre Daten an.</translation>
    </message>
    <message>
        <source>The data you have entered is not valid! Please adjust your data.</source>
        <comment>IDS_19</comment>
        <translation>Die eingegebenen Daten sind ungültig! Bitte passen Sie Ihre Daten an.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to go to the duty cycle screen.</source>
        <comment>IDS_20</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um zur Arbeitszyklus-Ansicht zu gelangen.</translation>
    </message>
    <message>
        <source>Save project before closing?</source>
        <comment>IDS_21</comment>
        <translation>Projekt vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to continue to the next step.</source>
        <comment>IDS_22</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um mit dem nächsten Schritt fortzufahren.</translation>
    </message>
    <message>
        <source>Restore default values for Step 2, continue?</source>
        <comment>IDS_23</comment>
        <translation>Standardwerte für Schritt 2 wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to activate the advanced mode.</source>
        <comment>IDS_24</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um den erweiterten Modus zu aktivieren.</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_25</comment>
        <translation>Der Endpunkt der Kennlinie muss größer als der Startpunkt sein.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_26</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt wurde auf den Spitzenwirkungsgrad begrenzt!</translation>
    </message>
    <message>
        <source>Curve end point needs to be greater than the start point.</source>
        <comment>IDS_27</comment>
        <translation>Der Endpunkt der Kennlinie muss größer als der Startpunkt sein.</translation>
    </message>
    <message>
        <source>Design Point Efficiency has been limited to the Peak Efficiency!</source>
        <comment>IDS_28</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt wurde auf den Spitzenwirkungsgrad begrenzt!</translation>
    </message>
    <message>
        <source>Restore default values for Step 4, continue?</source>
        <comment>IDS_29</comment>
        <translation>Standardwerte für Schritt 4 wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>The printer you are trying to use is currently not available. Use &quot;Printer Setup&quot; to select a different printer.</source>
        <comment>IDS_30</comment>
        <translation>Der Drucker, den Sie verwenden möchten, ist derzeit nicht verfügbar. Wählen Sie über „Druckereinrichtung“ einen anderen Drucker aus.</translation>
    </message>
    <message>
        <source>Your default printer is currently unavailable. Please install or select another printer inside the Windows control panel.</source>
        <comment>IDS_31</comment>
        <translation>Ihr Standarddrucker ist derzeit nicht verfügbar. Bitte installieren Sie in der Windows-Systemsteuerung einen anderen Drucker oder wählen Sie dort einen anderen aus.</translation>
    </message>
    <message>
        <source>Restore default values for duty cycle fields, continue?</source>
        <comment>IDS_32</comment>
        <translation>Standardwerte für die Felder des Arbeitszyklus wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>Restore default values for advanced mode, continue?</source>
        <comment>IDS_33</comment>
        <translation>Standardwerte für den erweiterten Modus wiederherstellen, fortfahren?</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <comment>IDS_36</comment>
        <translation>Beim Exportieren ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while e-mailing.</source>
        <comment>IDS_37</comment>
        <translation>Beim Versenden per E-Mail ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_38</comment>
        <translation>Eine Pumpenanalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine zuvor gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before opening a previously saved analysis?</source>
        <comment>IDS_39</comment>
        <translation>Eine Ventilatoranalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine zuvor gespeicherte Analyse öffnen?</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_40</comment>
        <translation>Diese Option ist nur verfügbar, wenn ein Projekt aktiv ist.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_41</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um diese Analyse zu speichern.</translation>
    </message>
    <message>
        <source>This option is only available when a project is active.</source>
        <comment>IDS_44</comment>
        <translation>Diese Option ist nur verfügbar, wenn ein Projekt aktiv ist.</translation>
    </message>
    <message>
        <source>Please fill out all fields in STEP 2 to save this analysis.</source>
        <comment>IDS_45</comment>
        <translation>Bitte füllen Sie alle Felder in SCHRITT 2 aus, um diese Analyse zu speichern.</translation>
    </message>
    <message>
        <source>File already exists! Do you want to replace it?</source>
        <comment>IDS_46</comment>
        <translation>Die Datei existiert bereits! Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_48</comment>
        <translation>Eine Pumpenanalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine neue Ventilatoranalyse beginnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Fan Application Analysis?</source>
        <comment>IDS_49</comment>
        <translation>Eine Ventilatoranalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine neue Ventilatoranalyse beginnen?</translation>
    </message>
    <message>
        <source>A pumping application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_50</comment>
        <translation>Eine Pumpenanalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine neue Pumpenanalyse beginnen?</translation>
    </message>
    <message>
        <source>A fan application analysis is currently active! Would you like to save this analysis before starting a new Pump Application Analysis?</source>
        <comment>IDS_51</comment>
        <translation>Eine Ventilatoranalyse ist derzeit aktiv! Möchten Sie diese Analyse speichern, bevor Sie eine neue Pumpenanalyse beginnen?</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <comment>IDS_55</comment>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source> Fan Application &gt; Project: </source>
        <comment>IDS_56</comment>
        <translation> Ventilatoranwendung &gt; Projekt: </translation>
    </message>
    <message>
        <source> Pump Application &gt; Project: </source>
        <comment>IDS_57</comment>
        <translation> Pumpenanwendung &gt; Projekt: </translation>
    </message>
    <message>
        <source>This is the first time the program is started, would you like to configure the programs currency, power and engineering units?</source>
        <comment>IDS_58</comment>
        <translation>Das Programm wird zum ersten Mal gestartet. Möchten Sie die Währung sowie die Leistungs- und technischen Einheiten des Programms einstellen?</translation>
    </message>
    <message>
        <source>Program Setup can also be accessed from the file menu.</source>
        <comment>IDS_59</comment>
        <translation>Die Programmeinrichtung ist auch über das Menü „Datei“ erreichbar.</translation>
    </message>
    <message>
        <source>Flow for Point 1 must be less than the Design Point Flow when curve is horizontal at point 1</source>
        <comment>IDS_60</comment>
        <translation>Der Volumenstrom in Punkt 1 muss kleiner als der Volumenstrom im Auslegungspunkt sein, wenn die Kennlinie in Punkt 1 waagerecht verläuft</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_61</comment>
        <translation>Der Volumenstrom in Punkt 1 und der Volumenstrom im Auslegungspunkt sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 1 and the Point 2 are equal but the pressure values are different!</source>
        <comment>IDS_62</comment>
        <translation>Die Volumenströme in Punkt 1 und Punkt 2 sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 2 and the Design Point Flow are equal but the pressure values are different!</source>
        <comment>IDS_63</comment>
        <translation>Der Volumenstrom in Punkt 2 und der Volumenstrom im Auslegungspunkt sind gleich, die Druckwerte aber verschieden!</translation>
    </message>
    <message>
        <source>Flow for Point 2 cannot be equal to the Design Point Flow!</source>
        <comment>IDS_64</comment>
        <translation>Der Volumenstrom in Punkt 2 darf nicht gleich dem Volumenstrom im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Point 1 is greater than the Design Flow, Pressure Point 1 must be less than the Design Flow Pressure!</source>
        <comment>IDS_65</comment>
        <translation>Der Volumenstrom in Punkt 1 ist größer als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 1 kleiner als der Druck im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Point 2 is greater than the Design Flow, Pressure Point 2 must be less than the Design Flow Pressure!</source>
        <comment>IDS_66</comment>
        <translation>Der Volumenstrom in Punkt 2 ist größer als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 2 kleiner als der Druck im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Point 1 is smaller than the Design Flow, Pressure Point 1 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_67</comment>
        <translation>Der Volumenstrom in Punkt 1 ist kleiner als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 1 größer als der Druck im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Point 2 is smaller than the Design Flow, Pressure Point 2 must be greater than the Design Flow Pressure!</source>
        <comment>IDS_68</comment>
        <translation>Der Volumenstrom in Punkt 2 ist kleiner als der Auslegungsvolumenstrom, daher muss der Druck in Punkt 2 größer als der Druck im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Flow Design Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_69</comment>
        <translation>Der Volumenstrom im Auslegungspunkt und der Volumenstrom beim Spitzenwirkungsgrad sind gleich, die Wirkungsgrade aber verschieden!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency!</source>
        <comment>IDS_70</comment>
        <translation>Der Spitzenwirkungsgrad muss größer oder gleich dem Wirkungsgrad im Auslegungspunkt sein!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_71</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt ist größer als der Spitzenwirkungsgrad!</translation>
    </message>
    <message>
        <source>Design Point Efficiency is greater than the Peak Efficiency!</source>
        <comment>IDS_72</comment>
        <translation>Der Wirkungsgrad im Auslegungspunkt ist größer als der Spitzenwirkungsgrad!</translation>
    </message>
    <message>
        <source>Addition Flow Point and Flow at Peak Efficiency are equal but the efficiency values are different!</source>
        <comment>IDS_73</comment>
        <translation>Der Volumenstrom im Zusatzpunkt und der Volumenstrom beim Spitzenwirkungsgrad sind gleich, die Wirkungsgrade aber verschieden!</translation>
    </message>
    <message>
        <source>Additional Efficiency Point must be smaller or equal to the Peak Efficiency!</source>
        <comment>IDS_74</comment>
        <translation>Der Wirkungsgrad im Zusatzpunkt muss kleiner oder gleich dem Spitzenwirkungsgrad sein!</translation>
    </message>
    <message>
        <source>The Efficiency at the additional point must be greater than or equal to half of the Peak Efficiency!</source>
        <comment>IDS_75</comment>
        <translation>Der Wirkungsgrad im Zusatzpunkt muss mindestens halb so groß wie der Spitzenwirkungsgrad sein!</translation>
    </message>
    <message>
        <source>Peak Efficiency must be greater than or equal to the Design Point Efficiency</source>
        <comment>IDS_76</comment>
        <translation>Der Spitzenwirkungsgrad muss größer oder gleich dem Wirkungsgrad im Auslegungspunkt sein</translation>
    </message>
    <message>
        <source> Wattmere Analysis Report</source>
        <comment>IDS_88</comment>
        <translation> Wattmere-Analysebericht</translation>
    </message>
    <message>
        <source>Years</source>
        <comment>IDS_89</comment>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>More than 5 years</source>
        <comment>IDS_90</comment>
        <translation>Mehr als 5 Jahre</translation>
    </message>
    <message>
        <source>Immediate</source>
        <comment>IDS_91</comment>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>IDS_92</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Low speed can&apos;t create flow</source>
        <comment>IDS_93</comment>
        <translation>Niedrige Drehzahl erzeugt keinen Volumenstrom</translation>
    </message>
    <message>
        <source> Wattmere Analysis Files (*.KVX)|*.KVX|</source>
        <comment>IDS_100</comment>
        <translation> Wattmere-Analysedateien (*.KVX)|*.KVX|</translation>
    </message>
    <message>
        <source> Wattmere Analysis Files (*.KVX)|*.KVX|</source>
        <comment>IDS_101</comment>
        <translation> Wattmere-Analysedateien (*.KVX)|*.KVX|</translation>
    </message>
    <message>
        <source>Total 2 Speed Motor Duty Cycle Percentages entered do not equal 100%. Please adjust the duty cycle percentages before proceeding.</source>
        <comment>IDS_102</comment>
        <translation>Die Summe der eingegebenen Prozentanteile des Arbeitszyklus für den 2-Stufen-Motor ergibt nicht 100 %. Bitte passen Sie die Prozentanteile des Arbeitszyklus an, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Calculation Error, please check entry.</source>
        <comment>IDS_103</comment>
        <translation>Berechnungsfehler, bitte Eingabe prüfen.</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Usage:
  wattmere-cli calc (FILE.KVX ... | --new fan|pump) [OPTIONS]
  wattmere-cli save (FILE.KVX | --new fan|pump) [OPTIONS] -o OUT.KVX
  wattmere-cli fields [--new fan|pump] [--units LIST] [--format text|json]
  wattmere-cli --help | --version

Orvek Wattmere, headless: the energy and money a variable-speed drive saves on an HVAC
fan or pump, computed exactly as the desktop program does.

Commands:
  calc    Opens each analysis file (or starts a new fan or pump analysis), applies the
          edits in the order given, moves to the &quot;Energy Savings&quot; page and prints the
          results: one JSON object per analysis (JSON Lines) or a readable summary.
  save    The same edits, then writes the analysis to OUT.KVX.
  fields  Lists every entry field with its name, unit, limits, default and decimals,
          and every choice with its caption, for a fan or pump analysis (both without
          --new) in the units given.

Options:
  --new fan|pump     start a new analysis with the application&apos;s defaults
  --units LIST       the six unit settings FPU,FFU,PPU,PFU,PWU,CRU of a new analysis
                     (a file brings its own units; default 0,0,0,0,0,0):
                       FPU fan pressure   0 in wg, 1 cm wg, 2 Pa, 3 kPa, 4 mBar
                       FFU fan flow       0 cfm, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min, 5 m3/s
                       PPU pump pressure  0 PSI, 1 ft wg, 2 m wg, 3 kPa, 4 MPa, 5 Bar
                       PFU pump flow      0 GPM, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min
                       PWU power          0 HP, 1 kW
                       CRU currency       0 $, 1 £, 2 €, 3 user-defined (--currency)
  --currency TEXT    the user-defined currency of CRU 3, 1 to 4 characters (&quot;-&quot;
                     without it)
  --set FIELD=TEXT   type TEXT into the entry field FIELD and leave it, so that its
                     checks and calculations run; an empty TEXT empties the field
  --click CONTROL    click a choice: S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03
  --format FORMAT    json (default of calc) or text (default of fields)
  --lang LANGUAGE    en (default) or de: the language of every text printed
  --yes              answer the program&apos;s questions with Yes (default: the safe
                     answer, Cancel or No; so an existing OUT.KVX is not replaced)
  --strict           make every warning an error
  -o OUT.KVX         the file save writes; its name ends in .KVX (in any case)

Entry fields (&quot;wattmere-cli fields&quot; lists each with its unit, limits and default):
  A101-A109   hours per day, days per week, weeks per year, electricity price per
              kWh, motor power, motor and drive efficiency, utility incentive per
              unit of power, drive cost
  A110-A119   duty cycle: % of the time at 100 % ... 10 % flow (total 100)
  A160-A169   duty cycle: the flow of each band, % of design flow
  A120-A125   design head, set point static head, shaft power, removed pressure drop,
              drive power; A174 design efficiency, A175 design flow
  A126-A143   initial and annual costs of the drive system (A126-A130, A136-A139)
              and of the comparison system (A131-A135, A140-A143)
  A144-A159   advanced curve data (setting one opens the advanced curve panel)
  A170-A173, A176  two-speed motor: efficiency at high and low speed, and its own
              duty shares at full speed, reduced speed and stopped
  QNUM1, PREPFOR, Titlefor, Companyfor, AddressFor, AddressFor2, ZipFor, CountryFor,
  Telfor, Faxfor, EmailFor   project name and customer

Choices:
  S1-S4   the design value the program derives from the other three: S1 design flow
          (A175), S2 design efficiency (A174), S3 shaft power (A122), S4 design head
          (A120); the derived field cannot be set
  R1-R5   the system the drive is compared with: R1 constant volume, R2 cycling,
          R3 two-speed motor, R4 outlet dampers (fan) or throttling valve (pump),
          R5 inlet guide vanes (fan only)
  HORIZ   the fan or pump curve is horizontal at point 1 (each click switches it)
  SELECTION_MTR_01-03  the two-speed motor&apos;s poles: 2/4 or 4/8 (100 %/50 % speed),
          4/6 (100 %/67 % speed)

Numbers are typed as 999,999.99: &quot;.&quot; before the decimals, &quot;,&quot; only between groups
of three digits, no sign and no exponent.

Checks of --set and --click:
  errors (exit 2)   text that is not such a number or that the field&apos;s keys refuse;
                    a field the window does not let the user type into (hidden, or
                    derived and shown disabled, as A175 while S1 is selected); a
                    choice it does not offer (R5 in a pump analysis)
  warnings          an entry the window takes but changes: a value clamped to the
                    field&apos;s limits or kept with fewer decimals; the results are for
                    the value the warning names (standard error, and &quot;warnings&quot; in
                    JSON); --strict makes them errors

The program&apos;s messages go to standard error (and into the JSON output), each question
with the answer it got. An analysis the program refuses (a message that sends the user
back, a calculation error, a file it cannot read) is reported as refused, with the
reason and without results.
Exit codes: 0 done; 1 an analysis was refused or a file could not be read or written;
2 wrong usage.

Examples:
  wattmere-cli fields --new fan --units 2,2,3,2,1,2
  wattmere-cli calc --new fan --set A104=0.12 --set A105=60 --set A125=60 \
               --set A109=15000 --set A122=50 --click R4 --format text
  wattmere-cli calc plant1.KVX plant2.KVX &gt; results.jsonl
  wattmere-cli save plant1.KVX --set A104=0.15 -o plant1-new-tariff.KVX
</source>
        <comment>CLI_Help</comment>
        <translation>Aufruf:
  wattmere-cli calc (DATEI.KVX ... | --new fan|pump) [OPTIONEN]
  wattmere-cli save (DATEI.KVX | --new fan|pump) [OPTIONEN] -o AUS.KVX
  wattmere-cli fields [--new fan|pump] [--units LISTE] [--format text|json]
  wattmere-cli --help | --version

Orvek Wattmere ohne Fenster: die Energie und das Geld, die ein Frequenzumrichter an einem
Ventilator oder einer Pumpe einer Lüftungs- oder Klimaanlage spart, genau so berechnet wie
im Desktop-Programm.

Befehle:
  calc    Öffnet jede Analysedatei (oder beginnt eine neue Ventilator- oder
          Pumpenanalyse), führt die Eingaben in der gegebenen Reihenfolge aus, wechselt
          auf die Seite &quot;Energieeinsparung&quot; und gibt die Ergebnisse aus: ein JSON-Objekt
          je Analyse (JSON Lines) oder eine lesbare Zusammenfassung.
  save    Dieselben Eingaben, dann wird die Analyse nach AUS.KVX geschrieben.
  fields  Listet jedes Eingabefeld mit Name, Einheit, Grenzen, Vorgabe und
          Nachkommastellen und jede Auswahl mit ihrer Beschriftung, für eine Ventilator-
          oder Pumpenanalyse (ohne --new beide) in den gegebenen Einheiten.

Optionen:
  --new fan|pump     eine neue Analyse mit den Vorgaben der Anwendung beginnen
  --units LISTE      die sechs Einheiten FPU,FFU,PPU,PFU,PWU,CRU einer neuen Analyse
                     (eine Datei bringt ihre eigenen mit; Vorgabe 0,0,0,0,0,0):
                       FPU Druck Ventilator   0 in wg, 1 cm wg, 2 Pa, 3 kPa, 4 mBar
                       FFU Volumenstrom Vent. 0 cfm, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min, 5 m3/s
                       PPU Druck Pumpe        0 PSI, 1 ft wg, 2 m wg, 3 kPa, 4 MPa, 5 Bar
                       PFU Förderstrom Pumpe  0 GPM, 1 m3/min, 2 m3/h, 3 l/s, 4 l/min
                       PWU Leistung           0 HP, 1 kW
                       CRU Währung            0 $, 1 £, 2 €, 3 benutzerdefiniert (--currency)
  --currency TEXT    die benutzerdefinierte Währung von CRU 3, 1 bis 4 Zeichen (ohne
                     sie &quot;-&quot;)
  --set FELD=TEXT    TEXT in das Eingabefeld FELD eingeben und es verlassen, so dass
                     seine Prüfungen und Berechnungen laufen; ein leerer TEXT leert das Feld
  --click AUSWAHL    eine Auswahl anklicken: S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03
  --format FORMAT    json (Vorgabe von calc) oder text (Vorgabe von fields)
  --lang SPRACHE     en (Vorgabe) oder de: die Sprache aller ausgegebenen Texte
  --yes              die Fragen des Programms mit Ja beantworten (Vorgabe: die sichere
                     Antwort, Abbrechen oder Nein; eine vorhandene AUS.KVX wird dann nicht
                     ersetzt)
  --strict           jede Warnung zum Fehler machen
  -o AUS.KVX         die Datei, die save schreibt; ihr Name endet auf .KVX (in beliebiger
                     Schreibung)

Eingabefelder (&quot;wattmere-cli fields&quot; listet jedes mit Einheit, Grenzen und Vorgabe):
  A101-A109   Stunden pro Tag, Tage pro Woche, Wochen pro Jahr, Strompreis pro kWh,
              Motorleistung, Motor- und FU-Wirkungsgrad, Energiesparprämie pro
              Leistungseinheit, FU-Kosten
  A110-A119   Arbeitszyklus: % der Zeit bei 100 % ... 10 % Volumenstrom (Summe 100)
  A160-A169   Arbeitszyklus: der Volumenstrom jeder Stufe, % des Auslegungsvolumenstroms
  A120-A125   Auslegungsdruck, Sollwert statischer Druck, Wellenleistung,
              entfallener Druckverlust, FU-Leistung; A174 Auslegungswirkungsgrad,
              A175 Auslegungsvolumenstrom
  A126-A143   Investitions- und jährliche Kosten des FU-Systems (A126-A130,
              A136-A139) und des Vergleichssystems (A131-A135, A140-A143)
  A144-A159   erweiterte Kennliniendaten (eines davon zu setzen öffnet sie)
  A170-A173, A176  2-Stufen-Motor: Wirkungsgrad bei hoher und niedriger
              Drehzahl und seine eigenen Zeitanteile bei voller, verminderter Drehzahl
              und im Stillstand
  QNUM1, PREPFOR, Titlefor, Companyfor, AddressFor, AddressFor2, ZipFor, CountryFor,
  Telfor, Faxfor, EmailFor   Projektname und Kunde

Auswahlen:
  S1-S4   der Auslegungswert, den das Programm aus den drei anderen ableitet:
          S1 Auslegungsvolumenstrom (A175), S2 Auslegungswirkungsgrad (A174),
          S3 Wellenleistung (A122), S4 Auslegungsförderhöhe (A120); das abgeleitete
          Feld kann nicht gesetzt werden
  R1-R5   das System, mit dem der FU verglichen wird: R1 konstanter
          Volumenstrom, R2 Taktbetrieb, R3 2-Stufen-Motor, R4 Drosselklappen
          (Ventilator) oder Drosselventil (Pumpe), R5 Drallregler (nur Ventilator)
  HORIZ   die Ventilator- oder Pumpenkennlinie verläuft in Punkt 1 waagerecht (jeder
          Klick schaltet um)
  SELECTION_MTR_01-03  die Polzahlen des 2-Stufen-Motors: 2/4 oder 4/8
          (100 %/50 % Drehzahl), 4/6 (100 %/67 % Drehzahl)

Zahlen werden als 999,999.99 eingegeben: &quot;.&quot; vor den Nachkommastellen, &quot;,&quot; nur zwischen
Dreiergruppen von Ziffern, ohne Vorzeichen und ohne Exponent.

Prüfungen von --set und --click:
  Fehler (Exit 2)   Text, der keine solche Zahl ist oder den die Tasten des Feldes
                    ablehnen; ein Feld, in das das Fenster keine Eingabe zulässt
                    (verborgen, oder abgeleitet und gesperrt angezeigt wie A175, solange
                    S1 gewählt ist); eine Auswahl, die es nicht anbietet (R5 in einer
                    Pumpenanalyse)
  Warnungen         eine Eingabe, die das Fenster annimmt, aber ändert: ein auf die
                    Grenzen des Feldes begrenzter oder mit weniger Nachkommastellen
                    übernommener Wert; die Ergebnisse gelten für den Wert, den die Warnung
                    nennt (Standardfehlerausgabe und &quot;warnings&quot; in JSON); --strict macht
                    sie zu Fehlern

Die Meldungen des Programms gehen an die Standardfehlerausgabe (und in die JSON-Ausgabe),
jede Frage mit der Antwort, die sie bekam. Eine Analyse, die das Programm ablehnt (eine
Meldung, die den Benutzer zurückschickt, ein Rechenfehler, eine Datei, die es nicht lesen
kann), wird als abgelehnt gemeldet, mit dem Grund und ohne Ergebnisse.
Exit-Codes: 0 erledigt; 1 eine Analyse wurde abgelehnt oder eine Datei konnte nicht gelesen
oder geschrieben werden; 2 falscher Aufruf.

Beispiele:
  wattmere-cli fields --new fan --units 2,2,3,2,1,2
  wattmere-cli calc --new fan --set A104=0.12 --set A105=60 --set A125=60 \
               --set A109=15000 --set A122=50 --click R4 --format text
  wattmere-cli calc anlage1.KVX anlage2.KVX &gt; ergebnisse.jsonl
  wattmere-cli save anlage1.KVX --set A104=0.15 -o anlage1-neuer-tarif.KVX
</translation>
    </message>
    <message>
        <source>Try &apos;wattmere-cli --help&apos; for more information.</source>
        <comment>CLI_TryHelp</comment>
        <translation>Mehr dazu mit &apos;wattmere-cli --help&apos;.</translation>
    </message>
    <message>
        <source>no command given (%1)</source>
        <comment>CLI_NoCommand</comment>
        <translation>kein Befehl angegeben (%1)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (%2)</source>
        <comment>CLI_UnknownCommand</comment>
        <translation>unbekannter Befehl &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <comment>CLI_UnknownOption</comment>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not belong to the %2 command</source>
        <comment>CLI_NotForCommand</comment>
        <translation>%1 gehört nicht zum Befehl %2</translation>
    </message>
    <message>
        <source>the %1 command takes no analysis files</source>
        <comment>CLI_NoFilesForCommand</comment>
        <translation>der Befehl %1 nimmt keine Analysedateien</translation>
    </message>
    <message>
        <source>--new needs fan or pump, not &quot;%1&quot;</source>
        <comment>CLI_NewNeedsApplication</comment>
        <translation>--new braucht fan oder pump, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--units needs six indices FPU,FFU,PPU,PFU,PWU,CRU within their ranges, not &quot;%1&quot;</source>
        <comment>CLI_UnitsNeedIndices</comment>
        <translation>--units braucht sechs Indizes FPU,FFU,PPU,PFU,PWU,CRU in ihren Bereichen, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--currency needs a text of 1 to 4 characters, not &quot;%1&quot;</source>
        <comment>CLI_CurrencyNeedsText</comment>
        <translation>--currency braucht einen Text aus 1 bis 4 Zeichen, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--currency names the user-defined currency: give 3 as the last index of --units</source>
        <comment>CLI_CurrencyNeedsIndex</comment>
        <translation>--currency nennt die benutzerdefinierte Währung: geben Sie 3 als letzten Index von --units an</translation>
    </message>
    <message>
        <source>--set needs FIELD=TEXT, not &quot;%1&quot;</source>
        <comment>CLI_SetNeedsFieldText</comment>
        <translation>--set braucht FELD=TEXT, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--set: unknown field &quot;%1&quot; (wattmere-cli fields lists them)</source>
        <comment>CLI_UnknownField</comment>
        <translation>--set: unbekanntes Feld &quot;%1&quot; (wattmere-cli fields listet sie)</translation>
    </message>
    <message>
        <source>--click: unknown control &quot;%1&quot; (S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03)</source>
        <comment>CLI_UnknownControl</comment>
        <translation>--click: unbekannte Auswahl &quot;%1&quot; (S1-S4, R1-R5, HORIZ, SELECTION_MTR_01-03)</translation>
    </message>
    <message>
        <source>--format needs json or text, not &quot;%1&quot;</source>
        <comment>CLI_FormatNeedsName</comment>
        <translation>--format braucht json oder text, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--lang needs en or de, not &quot;%1&quot;</source>
        <comment>CLI_LangNeedsName</comment>
        <translation>--lang braucht en oder de, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <comment>CLI_OutputNeedsName</comment>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>name analysis files or --new fan|pump (one of the two)</source>
        <comment>CLI_FilesOrNew</comment>
        <translation>Analysedateien oder --new fan|pump angeben (eines von beiden)</translation>
    </message>
    <message>
        <source>save needs -o OUT.KVX</source>
        <comment>CLI_SaveNeedsOutput</comment>
        <translation>save braucht -o AUS.KVX</translation>
    </message>
    <message>
        <source>save works on one analysis</source>
        <comment>CLI_SaveOneAnalysis</comment>
        <translation>save arbeitet mit einer Analyse</translation>
    </message>
    <message>
        <source>--units applies to --new; a file brings its own units</source>
        <comment>CLI_UnitsWithFile</comment>
        <translation>--units gilt für --new; eine Datei bringt ihre eigenen Einheiten mit</translation>
    </message>
    <message>
        <source>-o %1: the name of an analysis file ends in .KVX</source>
        <comment>CLI_OutputExtension</comment>
        <translation>-o %1: der Name einer Analysedatei endet auf .KVX</translation>
    </message>
    <message>
        <source>-o %1: is a folder</source>
        <comment>CLI_OutputIsFolder</comment>
        <translation>-o %1: ist ein Ordner</translation>
    </message>
    <message>
        <source>-o %1: the folder %2 does not exist</source>
        <comment>CLI_OutputFolderMissing</comment>
        <translation>-o %1: den Ordner %2 gibt es nicht</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number (digits, &quot;.&quot; before the decimals, &quot;,&quot; only between groups of three digits)</source>
        <comment>CLI_NotANumber</comment>
        <translation>%1: &apos;%2&apos; ist keine Zahl (Ziffern, &quot;.&quot; vor den Nachkommastellen, &quot;,&quot; nur zwischen Dreiergruppen von Ziffern)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; cannot be typed into this field</source>
        <comment>CLI_KeyRefused</comment>
        <translation>%1: &apos;%2&apos; kann in dieses Feld nicht eingegeben werden</translation>
    </message>
    <message>
        <source>%1 is no entry field: the curve fit writes it</source>
        <comment>CLI_FitField</comment>
        <translation>%1 ist kein Eingabefeld: die Kennlinienanpassung schreibt es</translation>
    </message>
    <message>
        <source>%1 is the duty cycle screen&apos;s copy of %2: set %2</source>
        <comment>CLI_DutyScreenCopy</comment>
        <translation>%1 ist die Kopie von %2 auf der Arbeitszyklus-Seite: setzen Sie %2</translation>
    </message>
    <message>
        <source>%1 is the project bar&apos;s field, hidden while an analysis is open: set QNUM1</source>
        <comment>CLI_ProjectBarField</comment>
        <translation>%1 ist das Feld der Projektleiste und bei geöffneter Analyse verborgen: setzen Sie QNUM1</translation>
    </message>
    <message>
        <source>%1 is derived from the other design values while %2 is selected: click another of S1 to S4 before setting it</source>
        <comment>CLI_DerivedField</comment>
        <translation>%1 wird aus den anderen Auslegungswerten abgeleitet, solange %2 gewählt ist: klicken Sie vorher eine andere von S1 bis S4 an</translation>
    </message>
    <message>
        <source>%1 cannot be typed into: the window shows it disabled, it follows the design point of the system data</source>
        <comment>CLI_DisabledField</comment>
        <translation>%1 nimmt keine Eingabe an: das Fenster zeigt es gesperrt, es folgt dem Auslegungspunkt der Anlagendaten</translation>
    </message>
    <message>
        <source>%1 (%2) is not offered in this analysis</source>
        <comment>CLI_HiddenChoice</comment>
        <translation>%1 (%2) wird in dieser Analyse nicht angeboten</translation>
    </message>
    <message>
        <source>%1 cannot be clicked: the window shows it disabled</source>
        <comment>CLI_DisabledChoice</comment>
        <translation>%1 kann nicht angeklickt werden: das Fenster zeigt es gesperrt</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is above the maximum %3; %3 is used</source>
        <comment>CLI_AboveMaximum</comment>
        <translation>%1: &apos;%2&apos; liegt über dem Maximum %3; %3 wird verwendet</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is below the minimum %3; %3 is used</source>
        <comment>CLI_BelowMinimum</comment>
        <translation>%1: &apos;%2&apos; liegt unter dem Minimum %3; %3 wird verwendet</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is kept with %3 decimals; %4 is used</source>
        <comment>CLI_Rounded</comment>
        <translation>%1: &apos;%2&apos; wird mit %3 Nachkommastellen übernommen; %4 wird verwendet</translation>
    </message>
    <message>
        <source>%1: the program changed &apos;%2&apos; to &apos;%3&apos;</source>
        <comment>CLI_Changed</comment>
        <translation>%1: das Programm hat &apos;%2&apos; in &apos;%3&apos; geändert</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <comment>CLI_Warning</comment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <comment>CLI_NoSuchFile</comment>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>is a folder, not an analysis file</source>
        <comment>CLI_InputIsFolder</comment>
        <translation>ist ein Ordner, keine Analysedatei</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <comment>CLI_NotRegularFile</comment>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <comment>CLI_Unreadable</comment>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file was not opened</source>
        <comment>CLI_NotOpened</comment>
        <translation>die Datei wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>the calculation failed on the current data</source>
        <comment>CLI_CalcFailed</comment>
        <translation>die Berechnung ist mit den aktuellen Daten gescheitert</translation>
    </message>
    <message>
        <source>the Energy Savings page was not reached</source>
        <comment>CLI_NoSavingsPage</comment>
        <translation>die Seite Energieeinsparung wurde nicht erreicht</translation>
    </message>
    <message>
        <source>the advanced curve data could not be opened</source>
        <comment>CLI_AdvancedClosed</comment>
        <translation>die erweiterten Kennliniendaten ließen sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1: not written</source>
        <comment>CLI_NotWritten</comment>
        <translation>%1: nicht geschrieben</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <comment>CLI_Refused</comment>
        <translation>Abgelehnt: %1</translation>
    </message>
    <message>
        <source>answered %1 (the default; --yes answers %2)</source>
        <comment>CLI_AnsweredByDefault</comment>
        <translation>beantwortet mit %1 (die Vorgabe; --yes antwortet %2)</translation>
    </message>
    <message>
        <source>answered %1 (--yes)</source>
        <comment>CLI_AnsweredYes</comment>
        <translation>beantwortet mit %1 (--yes)</translation>
    </message>
    <message>
        <source>Analysis: %1</source>
        <comment>CLI_AnalysisOf</comment>
        <translation>Analyse: %1</translation>
    </message>
    <message>
        <source>New analysis</source>
        <comment>CLI_NewAnalysis</comment>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Application: %1</source>
        <comment>CLI_Application</comment>
        <translation>Anwendung: %1</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <comment>CLI_Project</comment>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Prepared for: %1</source>
        <comment>CLI_PreparedFor</comment>
        <translation>Erstellt für: %1</translation>
    </message>
    <message>
        <source>Design point: head %1, flow %2, shaft power %3, efficiency %4 %</source>
        <comment>CLI_DesignPoint</comment>
        <translation>Auslegungspunkt: Druck %1, Volumenstrom %2, Wellenleistung %3, Wirkungsgrad %4 %</translation>
    </message>
    <message>
        <source>Operating hours: %1 per year, duty cycle total %2</source>
        <comment>CLI_OperatingHours</comment>
        <translation>Betriebsstunden: %1 pro Jahr, Summe des Arbeitszyklus %2</translation>
    </message>
    <message>
        <source>Electricity price: %1 per kWh</source>
        <comment>CLI_ElectricityPrice</comment>
        <translation>Strompreis: %1 pro kWh</translation>
    </message>
    <message>
        <source>Drive cost: %1, utility incentive: %2</source>
        <comment>CLI_DriveCost</comment>
        <translation>FU-Kosten: %1, Energiesparprämie: %2</translation>
    </message>
    <message>
        <source>System</source>
        <comment>CLI_ColSystem</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Energy kWh/yr</source>
        <comment>CLI_ColEnergy</comment>
        <translation>Energie kWh/Jahr</translation>
    </message>
    <message>
        <source>Cost %1/yr</source>
        <comment>CLI_ColCost</comment>
        <translation>Kosten %1/Jahr</translation>
    </message>
    <message>
        <source>Energy savings %1/yr</source>
        <comment>CLI_ColEnergySavings</comment>
        <translation>Energiekosteneinsparung %1/Jahr</translation>
    </message>
    <message>
        <source>Other savings %1/yr</source>
        <comment>CLI_ColOtherSavings</comment>
        <translation>Sonstige Einsparung %1/Jahr</translation>
    </message>
    <message>
        <source>Incremental cost %1</source>
        <comment>CLI_ColIncrementalCost</comment>
        <translation>Mehrkosten %1</translation>
    </message>
    <message>
        <source>Payback</source>
        <comment>CLI_ColPayback</comment>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Variable-speed drive</source>
        <comment>CLI_Drive</comment>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>* the comparison system selected in the analysis</source>
        <comment>CLI_SelectedMark</comment>
        <translation>* das in der Analyse gewählte Vergleichssystem</translation>
    </message>
    <message>
        <source>Other savings and incremental cost come from the costs of step 4, whichever system is compared.</source>
        <comment>CLI_CostsNote</comment>
        <translation>Sonstige Einsparung und Mehrkosten stammen aus den Kosten von Schritt 4, gleich welches System verglichen wird.</translation>
    </message>
    <message>
        <source>The 2 speed motor runs on its own duty shares, not on the duty cycle: %1 % at full speed (A172), %2 % at reduced speed (A173), %3 % stopped (A176).</source>
        <comment>CLI_TwoSpeedNote</comment>
        <translation>Der 2-Stufen-Motor läuft nach seinen eigenen Zeitanteilen, nicht nach dem Arbeitszyklus: %1 % bei voller Drehzahl (A172), %2 % bei verminderter Drehzahl (A173), %3 % im Stillstand (A176).</translation>
    </message>
    <message>
        <source>Entry fields: %1</source>
        <comment>CLI_FieldsOf</comment>
        <translation>Eingabefelder: %1</translation>
    </message>
    <message>
        <source>Units: pressure %1, flow %2, power %3, currency %4</source>
        <comment>CLI_UnitsLine</comment>
        <translation>Einheiten: Druck %1, Volumenstrom %2, Leistung %3, Währung %4</translation>
    </message>
    <message>
        <source>Field</source>
        <comment>CLI_ColField</comment>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>CLI_ColName</comment>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>CLI_ColUnit</comment>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Minimum</source>
        <comment>CLI_ColMinimum</comment>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>CLI_ColMaximum</comment>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>CLI_ColDefault</comment>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Decimals</source>
        <comment>CLI_ColDecimals</comment>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>CLI_ColNote</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>empty in a new analysis: type it</source>
        <comment>CLI_NoteEmpty</comment>
        <translation>in einer neuen Analyse leer: eingeben</translation>
    </message>
    <message>
        <source>derived while %1 is selected</source>
        <comment>CLI_NoteDerived</comment>
        <translation>abgeleitet, solange %1 gewählt ist</translation>
    </message>
    <message>
        <source>follows the design point</source>
        <comment>CLI_NoteFollows</comment>
        <translation>folgt dem Auslegungspunkt</translation>
    </message>
    <message>
        <source>opens the advanced curve data</source>
        <comment>CLI_NoteCurve</comment>
        <translation>öffnet die erweiterten Kennliniendaten</translation>
    </message>
    <message>
        <source>Text fields: %1</source>
        <comment>CLI_TextFields</comment>
        <translation>Textfelder: %1</translation>
    </message>
    <message>
        <source>Choices</source>
        <comment>CLI_Choices</comment>
        <translation>Auswahlen</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>CLI_ColControl</comment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Caption</source>
        <comment>CLI_ColCaption</comment>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Meaning</source>
        <comment>CLI_ColMeaning</comment>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>the program derives the design flow (A175)</source>
        <comment>CLI_MeaningS1</comment>
        <translation>das Programm leitet den Auslegungsvolumenstrom ab (A175)</translation>
    </message>
    <message>
        <source>the program derives the design efficiency (A174)</source>
        <comment>CLI_MeaningS2</comment>
        <translation>das Programm leitet den Auslegungswirkungsgrad ab (A174)</translation>
    </message>
    <message>
        <source>the program derives the shaft power (A122)</source>
        <comment>CLI_MeaningS3</comment>
        <translation>das Programm leitet die Wellenleistung ab (A122)</translation>
    </message>
    <message>
        <source>the program derives the design head (A120)</source>
        <comment>CLI_MeaningS4</comment>
        <translation>das Programm leitet den Auslegungsdruck ab (A120)</translation>
    </message>
    <message>
        <source>compare the drive with the %1</source>
        <comment>CLI_MeaningCompare</comment>
        <translation>den FU vergleichen mit: %1</translation>
    </message>
    <message>
        <source>the curve is horizontal at point 1 (each click switches it)</source>
        <comment>CLI_MeaningHorizontal</comment>
        <translation>die Kennlinie verläuft in Punkt 1 waagerecht (jeder Klick schaltet um)</translation>
    </message>
    <message>
        <source>the two-speed motor&apos;s poles and speeds</source>
        <comment>CLI_MeaningSpeedPair</comment>
        <translation>Polzahlen und Drehzahlen des 2-Stufen-Motors</translation>
    </message>
    <message>
        <source>selected in a new analysis</source>
        <comment>CLI_NoteSelected</comment>
        <translation>in einer neuen Analyse gewählt</translation>
    </message>
    <message>
        <source>Report:
  wattmere-cli report (FILE.KVX | --new fan|pump) [OPTIONS] -o OUT.pdf
  wattmere-cli report FILE.KVX ... [OPTIONS] -d FOLDER
  Works each analysis as calc does (the same edits and checks), then writes its energy
  analysis report as a PDF: to OUT.pdf, or to FOLDER with the analysis file&apos;s name. The
  report&apos;s texts follow --lang; its numbers are the window&apos;s own. Each report written is
  named on standard output.
  --charts LIST        the charts in the report, 1 duty cycle, 2 fan or pump and control
                       curve, 3 power required, 4 energy consumption, 5 simple payback
                       (default 1,2,3,4,5; none for no chart pages)
  --logo FILE          the company logo (PNG, JPEG or SVG)
  --company TEXT       the company information; \n starts a new line
  --prepared-by TEXT   who prepared the report; \n starts a new line
  --no-customer-block  leave the customer&apos;s address out
  --no-main-logo       leave the program&apos;s logo out
  Example:
  wattmere-cli report plant1.KVX --lang de --charts 2,3,5 --company &quot;Keller AG&quot; \
               -o /tmp/plant1.pdf
</source>
        <comment>CLI_HelpReport</comment>
        <translation>Bericht:
  wattmere-cli report (DATEI.KVX | --new fan|pump) [OPTIONEN] -o AUSGABE.pdf
  wattmere-cli report DATEI.KVX ... [OPTIONEN] -d ORDNER
  Bearbeitet jede Analyse wie calc (dieselben Eingaben und Prüfungen) und schreibt dann
  ihren Energieanalyse-Bericht als PDF: nach AUSGABE.pdf oder in ORDNER mit dem Namen der
  Analysedatei. Die Texte des Berichts folgen --lang; seine Zahlen sind die des Fensters.
  Jeder geschriebene Bericht wird auf der Standardausgabe genannt.
  --charts LISTE       die Diagramme im Bericht: 1 Arbeitszyklus, 2 Ventilator- oder
                       Pumpen- und Regelkurve, 3 benötigte Leistung, 4 Energieverbrauch,
                       5 einfache Amortisation (Vorgabe 1,2,3,4,5; none ohne Diagrammseiten)
  --logo DATEI         das Firmenlogo (PNG, JPEG oder SVG)
  --company TEXT       die Firmenangaben; \n beginnt eine neue Zeile
  --prepared-by TEXT   wer den Bericht erstellt hat; \n beginnt eine neue Zeile
  --no-customer-block  ohne die Anschrift des Kunden
  --no-main-logo       ohne das Logo des Programms
  Beispiel:
  wattmere-cli report anlage1.KVX --lang de --charts 2,3,5 --company &quot;Keller AG&quot; \
               -o /tmp/anlage1.pdf
</translation>
    </message>
    <message>
        <source>--charts %1: a list of the charts 1 to 5, such as 1,3,5, or none</source>
        <comment>CLI_ChartsNeedNumbers</comment>
        <translation>--charts %1: eine Liste der Diagramme 1 bis 5, etwa 1,3,5, oder none</translation>
    </message>
    <message>
        <source>--logo needs a picture file</source>
        <comment>CLI_LogoNeedsFile</comment>
        <translation>--logo braucht eine Bilddatei</translation>
    </message>
    <message>
        <source>-d needs a folder</source>
        <comment>CLI_FolderNeedsName</comment>
        <translation>-d braucht einen Ordner</translation>
    </message>
    <message>
        <source>report needs either -o OUT.pdf or -d FOLDER</source>
        <comment>CLI_ReportNeedsOutput</comment>
        <translation>report braucht entweder -o AUSGABE.pdf oder -d ORDNER</translation>
    </message>
    <message>
        <source>-o OUT.pdf takes one analysis; use -d FOLDER for several</source>
        <comment>CLI_ReportOneFileOrFolder</comment>
        <translation>-o AUSGABE.pdf nimmt eine Analyse; für mehrere -d ORDNER verwenden</translation>
    </message>
    <message>
        <source>-o %1: the name of a report ends in .pdf</source>
        <comment>CLI_ReportOutputExtension</comment>
        <translation>-o %1: der Name eines Berichts endet auf .pdf</translation>
    </message>
    <message>
        <source>-d %1: there is no such folder</source>
        <comment>CLI_ReportFolderMissing</comment>
        <translation>-d %1: diesen Ordner gibt es nicht</translation>
    </message>
    <message>
        <source>--logo %1: there is no such file</source>
        <comment>CLI_LogoMissing</comment>
        <translation>--logo %1: diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>%1: no report, the analysis was refused: %2</source>
        <comment>CLI_ReportRefused</comment>
        <translation>%1: kein Bericht, die Analyse wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1: the report was not written: %2</source>
        <comment>CLI_ReportNotWritten</comment>
        <translation>%1: der Bericht wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>CommonStrings</name>
    <message>
        <source>SUCCESS</source>
        <comment>IDS_0</comment>
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source> out of range!</source>
        <comment>IDS_1</comment>
        <translation> außerhalb des zulässigen Bereichs!</translation>
    </message>
    <message>
        <source>Minimum: </source>
        <comment>IDS_2</comment>
        <translation>Minimum: </translation>
    </message>
    <message>
        <source>Maximum: </source>
        <comment>IDS_3</comment>
        <translation>Maximum: </translation>
    </message>
    <message>
        <source>Continue?</source>
        <comment>IDS_4</comment>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Parameter in file not found!</source>
        <comment>IDS_5</comment>
        <translation>Parameter in der Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Line/Parameter # out of range!</source>
        <comment>IDS_6</comment>
        <translation>Zeilen-/Parameternummer außerhalb des zulässigen Bereichs!</translation>
    </message>
    <message>
        <source>Error in line : </source>
        <comment>IDS_8</comment>
        <translation>Fehler in Zeile : </translation>
    </message>
    <message>
        <source>Application Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_9</comment>
        <translation>Angaben zur Anwendung fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Curve Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_10</comment>
        <translation>Angaben zur Kennlinie fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Pressure Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_11</comment>
        <translation>Angaben zur Druckeinheit fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Flow Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_12</comment>
        <translation>Angaben zur Volumenstromeinheit fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Power Unit Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_13</comment>
        <translation>Angaben zur Leistungseinheit fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Currency Information is Missing or Incorrect! Unable to load this file.</source>
        <comment>IDS_14</comment>
        <translation>Angaben zur Währung fehlen oder sind fehlerhaft! Diese Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation>ABBRUCH DURCH BENUTZER</translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation>E-MAIL-FEHLER</translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_25</comment>
        <translation>ANMELDEFEHLER</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_26</comment>
        <translation>DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_27</comment>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_28</comment>
        <translation>ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_29</comment>
        <translation>ZU VIELE SITZUNGEN</translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_30</comment>
        <translation>ZU VIELE DATEIEN</translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_31</comment>
        <translation>ZU VIELE EMPFÄNGER</translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_32</comment>
        <translation>ANHANG NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_33</comment>
        <translation>ANHANG KANN NICHT GEÖFFNET WERDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_34</comment>
        <translation>ANHANG KANN NICHT GESCHRIEBEN WERDEN</translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_35</comment>
        <translation>UNBEKANNTER EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_36</comment>
        <translation>KEINE NACHRICHTEN / UNGÜLTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_37</comment>
        <translation>UNGÜLTIGE NACHRICHT</translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_38</comment>
        <translation>NACHRICHT ZU GROSS</translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_39</comment>
        <translation>UNGÜLTIGE SITZUNG</translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_40</comment>
        <translation>NACHRICHTENTYP NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_41</comment>
        <translation>MEHRDEUTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_42</comment>
        <translation>NACHRICHT WIRD BEREITS VERWENDET</translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_43</comment>
        <translation>NETZWERKFEHLER</translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_44</comment>
        <translation>UNGÜLTIGE EINGABEFELDER</translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_45</comment>
        <translation>UNGÜLTIGE EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_46</comment>
        <translation>NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_47</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <comment>IDS_48</comment>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_51</comment>
        <translation>Die E-Mail-Funktion [MAPI] ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_52</comment>
        <translation>Beim Senden der E-Mail wurde ein Fehler festgestellt [</translation>
    </message>
    <message>
        <source>PDF Files (*.PDF)|*.PDF|</source>
        <comment>IDS_129</comment>
        <translation>PDF-Dateien (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Export Report to a PDF File</source>
        <comment>IDS_130</comment>
        <translation>Bericht in eine PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>.pdf</source>
        <comment>IDS_131</comment>
        <translation>.pdf</translation>
    </message>
    <message>
        <source>.PDF</source>
        <comment>IDS_132</comment>
        <translation>.PDF</translation>
    </message>
    <message>
        <source>The Extension specified does not match the export file extension, the program will automatically update the specified extension to correct export extension.</source>
        <comment>IDS_133</comment>
        <translation>Die angegebene Dateierweiterung stimmt nicht mit der Erweiterung der Exportdatei überein; das Programm ändert die angegebene Erweiterung automatisch in die richtige Exporterweiterung.</translation>
    </message>
    <message>
        <source> already exists!</source>
        <comment>IDS_135</comment>
        <translation> existiert bereits!</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <comment>IDS_136</comment>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>An error occurred exporting the active report!</source>
        <comment>IDS_137</comment>
        <translation>Beim Exportieren des aktiven Berichts ist ein Fehler aufgetreten!</translation>
    </message>
</context>
<context>
    <name>FieldDescriptions</name>
    <message>
        <source>Hours per day</source>
        <comment>A101</comment>
        <translation>Stunden pro Tag</translation>
    </message>
    <message>
        <source>Days per week</source>
        <comment>A102</comment>
        <translation>Tage pro Woche</translation>
    </message>
    <message>
        <source>Weeks per year</source>
        <comment>A103</comment>
        <translation>Wochen pro Jahr</translation>
    </message>
    <message>
        <source>Cost per kWh</source>
        <comment>A104</comment>
        <translation>Kosten pro kWh</translation>
    </message>
    <message>
        <source>Motor power</source>
        <comment>A105</comment>
        <translation>Motorleistung</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <comment>A106</comment>
        <translation>Motorwirkungsgrad</translation>
    </message>
    <message>
        <source>Drive efficiency</source>
        <comment>A107</comment>
        <translation>FU-Wirkungsgrad</translation>
    </message>
    <message>
        <source>Utility incentive per unit of motor power</source>
        <comment>A108</comment>
        <translation>Energiesparprämie pro Leistungseinheit</translation>
    </message>
    <message>
        <source>Drive cost</source>
        <comment>A109</comment>
        <translation>FU-Kosten</translation>
    </message>
    <message>
        <source>Time at 100 % flow</source>
        <comment>A110</comment>
        <translation>Zeitanteil bei 100 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 90 % flow</source>
        <comment>A111</comment>
        <translation>Zeitanteil bei 90 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 80 % flow</source>
        <comment>A112</comment>
        <translation>Zeitanteil bei 80 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 70 % flow</source>
        <comment>A113</comment>
        <translation>Zeitanteil bei 70 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 60 % flow</source>
        <comment>A114</comment>
        <translation>Zeitanteil bei 60 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 50 % flow</source>
        <comment>A115</comment>
        <translation>Zeitanteil bei 50 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 40 % flow</source>
        <comment>A116</comment>
        <translation>Zeitanteil bei 40 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 30 % flow</source>
        <comment>A117</comment>
        <translation>Zeitanteil bei 30 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 20 % flow</source>
        <comment>A118</comment>
        <translation>Zeitanteil bei 20 % Volumenstrom</translation>
    </message>
    <message>
        <source>Time at 10 % flow</source>
        <comment>A119</comment>
        <translation>Zeitanteil bei 10 % Volumenstrom</translation>
    </message>
    <message>
        <source>Design head</source>
        <comment>A120</comment>
        <translation>Auslegungsdruck</translation>
    </message>
    <message>
        <source>Set point static head</source>
        <comment>A121</comment>
        <translation>Sollwert statischer Druck</translation>
    </message>
    <message>
        <source>Shaft power</source>
        <comment>A122</comment>
        <translation>Wellenleistung</translation>
    </message>
    <message>
        <source>Removed pressure drop with the drive</source>
        <comment>A123</comment>
        <translation>Entfallener Druckverlust mit FU</translation>
    </message>
    <message>
        <source>Drive power</source>
        <comment>A125</comment>
        <translation>FU-Leistung</translation>
    </message>
    <message>
        <source>Installation, drive system</source>
        <comment>A126</comment>
        <translation>Installation, FU-System</translation>
    </message>
    <message>
        <source>Startup, drive system</source>
        <comment>A127</comment>
        <translation>Inbetriebnahme, FU-System</translation>
    </message>
    <message>
        <source>Equipment, drive system</source>
        <comment>A128</comment>
        <translation>Ausrüstung, FU-System</translation>
    </message>
    <message>
        <source>Other initial cost 1, drive system</source>
        <comment>A129</comment>
        <translation>Sonstige Anschaffungskosten 1, FU-System</translation>
    </message>
    <message>
        <source>Other initial cost 2, drive system</source>
        <comment>A130</comment>
        <translation>Sonstige Anschaffungskosten 2, FU-System</translation>
    </message>
    <message>
        <source>Installation, comparison system</source>
        <comment>A131</comment>
        <translation>Installation, Vergleichssystem</translation>
    </message>
    <message>
        <source>Startup, comparison system</source>
        <comment>A132</comment>
        <translation>Inbetriebnahme, Vergleichssystem</translation>
    </message>
    <message>
        <source>Equipment, comparison system</source>
        <comment>A133</comment>
        <translation>Ausrüstung, Vergleichssystem</translation>
    </message>
    <message>
        <source>Other initial cost 1, comparison system</source>
        <comment>A134</comment>
        <translation>Sonstige Anschaffungskosten 1, Vergleichssystem</translation>
    </message>
    <message>
        <source>Other initial cost 2, comparison system</source>
        <comment>A135</comment>
        <translation>Sonstige Anschaffungskosten 2, Vergleichssystem</translation>
    </message>
    <message>
        <source>Maintenance per year, drive system</source>
        <comment>A136</comment>
        <translation>Wartung pro Jahr, FU-System</translation>
    </message>
    <message>
        <source>Other yearly cost 1, drive system</source>
        <comment>A137</comment>
        <translation>Sonstige Jahreskosten 1, FU-System</translation>
    </message>
    <message>
        <source>Other yearly cost 2, drive system</source>
        <comment>A138</comment>
        <translation>Sonstige Jahreskosten 2, FU-System</translation>
    </message>
    <message>
        <source>Other yearly cost 3, drive system</source>
        <comment>A139</comment>
        <translation>Sonstige Jahreskosten 3, FU-System</translation>
    </message>
    <message>
        <source>Maintenance per year, comparison system</source>
        <comment>A140</comment>
        <translation>Wartung pro Jahr, Vergleichssystem</translation>
    </message>
    <message>
        <source>Other yearly cost 1, comparison system</source>
        <comment>A141</comment>
        <translation>Sonstige Jahreskosten 1, Vergleichssystem</translation>
    </message>
    <message>
        <source>Other yearly cost 2, comparison system</source>
        <comment>A142</comment>
        <translation>Sonstige Jahreskosten 2, Vergleichssystem</translation>
    </message>
    <message>
        <source>Other yearly cost 3, comparison system</source>
        <comment>A143</comment>
        <translation>Sonstige Jahreskosten 3, Vergleichssystem</translation>
    </message>
    <message>
        <source>Curve efficiency at the design point</source>
        <comment>A144</comment>
        <translation>Kennlinienwirkungsgrad im Auslegungspunkt</translation>
    </message>
    <message>
        <source>Peak efficiency</source>
        <comment>A145</comment>
        <translation>Wirkungsgrad im Bestpunkt</translation>
    </message>
    <message>
        <source>Efficiency at the additional point</source>
        <comment>A146</comment>
        <translation>Wirkungsgrad im zusätzlichen Punkt</translation>
    </message>
    <message>
        <source>Design point flow (efficiency curve)</source>
        <comment>A149</comment>
        <translation>Volumenstrom im Auslegungspunkt (Wirkungsgradkennlinie)</translation>
    </message>
    <message>
        <source>Flow at peak efficiency</source>
        <comment>A150</comment>
        <translation>Volumenstrom im Bestpunkt</translation>
    </message>
    <message>
        <source>Flow at the additional efficiency point</source>
        <comment>A151</comment>
        <translation>Volumenstrom im zusätzlichen Wirkungsgradpunkt</translation>
    </message>
    <message>
        <source>Flow at curve point 1</source>
        <comment>A152</comment>
        <translation>Volumenstrom in Kennlinienpunkt 1</translation>
    </message>
    <message>
        <source>Design point flow (curve)</source>
        <comment>A153</comment>
        <translation>Volumenstrom im Auslegungspunkt (Kennlinie)</translation>
    </message>
    <message>
        <source>Flow at curve point 2</source>
        <comment>A154</comment>
        <translation>Volumenstrom in Kennlinienpunkt 2</translation>
    </message>
    <message>
        <source>Pressure at curve point 1</source>
        <comment>A155</comment>
        <translation>Druck in Kennlinienpunkt 1</translation>
    </message>
    <message>
        <source>Design point pressure</source>
        <comment>A156</comment>
        <translation>Druck im Auslegungspunkt</translation>
    </message>
    <message>
        <source>Pressure at curve point 2</source>
        <comment>A157</comment>
        <translation>Druck in Kennlinienpunkt 2</translation>
    </message>
    <message>
        <source>Control curve start point</source>
        <comment>A158</comment>
        <translation>Startpunkt der Regelkennlinie</translation>
    </message>
    <message>
        <source>Control curve end point</source>
        <comment>A159</comment>
        <translation>Endpunkt der Regelkennlinie</translation>
    </message>
    <message>
        <source>Flow of the 100 % band</source>
        <comment>A160</comment>
        <translation>Volumenstrom der Stufe 100 %</translation>
    </message>
    <message>
        <source>Flow of the 90 % band</source>
        <comment>A161</comment>
        <translation>Volumenstrom der Stufe 90 %</translation>
    </message>
    <message>
        <source>Flow of the 80 % band</source>
        <comment>A162</comment>
        <translation>Volumenstrom der Stufe 80 %</translation>
    </message>
    <message>
        <source>Flow of the 70 % band</source>
        <comment>A163</comment>
        <translation>Volumenstrom der Stufe 70 %</translation>
    </message>
    <message>
        <source>Flow of the 60 % band</source>
        <comment>A164</comment>
        <translation>Volumenstrom der Stufe 60 %</translation>
    </message>
    <message>
        <source>Flow of the 50 % band</source>
        <comment>A165</comment>
        <translation>Volumenstrom der Stufe 50 %</translation>
    </message>
    <message>
        <source>Flow of the 40 % band</source>
        <comment>A166</comment>
        <translation>Volumenstrom der Stufe 40 %</translation>
    </message>
    <message>
        <source>Flow of the 30 % band</source>
        <comment>A167</comment>
        <translation>Volumenstrom der Stufe 30 %</translation>
    </message>
    <message>
        <source>Flow of the 20 % band</source>
        <comment>A168</comment>
        <translation>Volumenstrom der Stufe 20 %</translation>
    </message>
    <message>
        <source>Flow of the 10 % band</source>
        <comment>A169</comment>
        <translation>Volumenstrom der Stufe 10 %</translation>
    </message>
    <message>
        <source>Motor efficiency at high speed</source>
        <comment>A170</comment>
        <translation>Motorwirkungsgrad bei hoher Drehzahl</translation>
    </message>
    <message>
        <source>Motor efficiency at low speed</source>
        <comment>A171</comment>
        <translation>Motorwirkungsgrad bei niedriger Drehzahl</translation>
    </message>
    <message>
        <source>Time at full speed</source>
        <comment>A172</comment>
        <translation>Zeitanteil bei voller Drehzahl</translation>
    </message>
    <message>
        <source>Time at reduced speed</source>
        <comment>A173</comment>
        <translation>Zeitanteil bei verminderter Drehzahl</translation>
    </message>
    <message>
        <source>Design efficiency</source>
        <comment>A174</comment>
        <translation>Auslegungswirkungsgrad</translation>
    </message>
    <message>
        <source>Design flow</source>
        <comment>A175</comment>
        <translation>Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Time stopped</source>
        <comment>A176</comment>
        <translation>Zeitanteil im Stillstand</translation>
    </message>
</context>
<context>
    <name>MessageBoxTexts</name>
    <message>
        <source>Warning</source>
        <comment>Title_Warning</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Title_Error</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Title_Information</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>Title_Confirm</comment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Button_OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>Button_Cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>Button_Yes</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>Button_No</comment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <comment>Button_Abort</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <comment>Button_Retry</comment>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <comment>Button_Ignore</comment>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <comment>Button_All</comment>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <comment>Button_NoToAll</comment>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <comment>Button_YesToAll</comment>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>Button_Help</comment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>WordLabels</name>
    <message>
        <source>Fan and Control Curve Data</source>
        <comment>ChartMainTitle_Fan</comment>
        <translation>Ventilator- und Regelkennliniendaten</translation>
    </message>
    <message>
        <source>Pump and Control Curve Data</source>
        <comment>ChartMainTitle_Pump</comment>
        <translation>Pumpen- und Regelkennliniendaten</translation>
    </message>
    <message>
        <source>Fan</source>
        <comment>Fan_Word</comment>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>Pump</source>
        <comment>Pump_Word</comment>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Fan Curve</source>
        <comment>FanCurve_Word</comment>
        <translation>Ventilatorkennlinie</translation>
    </message>
    <message>
        <source>Pump Curve</source>
        <comment>PumpCurve_Word</comment>
        <translation>Pumpenkennlinie</translation>
    </message>
    <message>
        <source>Fan Curve Data</source>
        <comment>FanCurveData_Word</comment>
        <translation>Ventilatorkennliniendaten</translation>
    </message>
    <message>
        <source>Pump Curve Data</source>
        <comment>PumpCurveData_Word</comment>
        <translation>Pumpenkennliniendaten</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>Flow_Word</comment>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>Time_Word</comment>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Savings</source>
        <comment>Savings_Word</comment>
        <translation>Einsparungen</translation>
    </message>
    <message>
        <source>Outlet Dampers</source>
        <comment>Outlet_Damper_Word</comment>
        <translation>Drosselklappen</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <comment>Throtteling_Valve_Word</comment>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>Inlet Guide Vanes</source>
        <comment>Inlet_Guide_Vane_Word</comment>
        <translation>Vordrallregler</translation>
    </message>
    <message>
        <source>Fan/Control Curve</source>
        <comment>Chart_Selection_FanCurve</comment>
        <translation>Ventilator-/Regelkennlinie</translation>
    </message>
    <message>
        <source>Pump/Control Curve</source>
        <comment>Chart_Selection_PumpCurve</comment>
        <translation>Pumpen-/Regelkennlinie</translation>
    </message>
    <message>
        <source>The fan curve at point 1 is horizontal</source>
        <comment>FAN_CURVE_HORIZ</comment>
        <translation>Die Ventilatorkennlinie verläuft in Punkt 1 waagerecht</translation>
    </message>
    <message>
        <source>The pump curve at point 1 is horizontal</source>
        <comment>PUMP_CURVE_HORIZ</comment>
        <translation>Die Pumpenkennlinie verläuft in Punkt 1 waagerecht</translation>
    </message>
    <message>
        <source>Fan curve point 1:</source>
        <comment>FAN_POINT1</comment>
        <translation>Ventilatorkennlinie Punkt 1:</translation>
    </message>
    <message>
        <source>Fan curve point 2:</source>
        <comment>FAN_POINT2</comment>
        <translation>Ventilatorkennlinie Punkt 2:</translation>
    </message>
    <message>
        <source>Pump curve point 1:</source>
        <comment>PUMP_POINT1</comment>
        <translation>Pumpenkennlinie Punkt 1:</translation>
    </message>
    <message>
        <source>Pump curve point 2:</source>
        <comment>PUMP_POINT2</comment>
        <translation>Pumpenkennlinie Punkt 2:</translation>
    </message>
    <message>
        <source>2 Speed Motor</source>
        <comment>Motor_2_Speed_Word</comment>
        <translation>2-Stufen-Motor</translation>
    </message>
    <message>
        <source>Constant Volume System</source>
        <comment>Constant_Volume_System</comment>
        <translation>Konstantvolumenstrom-System</translation>
    </message>
    <message>
        <source>Cycling System</source>
        <comment>Cycling_System</comment>
        <translation>Taktbetrieb-System</translation>
    </message>
    <message>
        <source>Outlet Damper System</source>
        <comment>Outlet_Damper_System</comment>
        <translation>Drosselklappen-System</translation>
    </message>
    <message>
        <source>Throttling Valve System</source>
        <comment>Throtteling_Valve_System</comment>
        <translation>Drosselventil-System</translation>
    </message>
    <message>
        <source>Inlet Guide Vane System</source>
        <comment>Inlet_Guide_Vane_System</comment>
        <translation>Vordrallregler-System</translation>
    </message>
    <message>
        <source> * = System Design Limits</source>
        <comment>System_Design_Limits</comment>
        <translation> * = Auslegungsgrenzen des Systems</translation>
    </message>
    <message>
        <source>H</source>
        <comment>High_Speed</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>L</source>
        <comment>Low_Speed</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <comment>Fan_Application_Name</comment>
        <translation>Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <comment>Pump_Application_Name</comment>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Design Head:</source>
        <comment>A120Label</comment>
        <translation>Auslegungsdruck:</translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <comment>A122Label</comment>
        <translation>Wellenleistung:</translation>
    </message>
    <message>
        <source>Design Efficiency:</source>
        <comment>Eff_Label_Step1</comment>
        <translation>Auslegungswirkungsgrad:</translation>
    </message>
    <message>
        <source>Design Flow:</source>
        <comment>Flow_Label_Step1</comment>
        <translation>Auslegungsvolumenstrom:</translation>
    </message>
    <message>
        <source>Constant Volume</source>
        <comment>Constant_Volume_Word</comment>
        <translation>Konstanter Volumenstrom</translation>
    </message>
    <message>
        <source>Cycling</source>
        <comment>Cycling_Word</comment>
        <translation>Taktbetrieb</translation>
    </message>
    <message>
        <source>2 pole/4 pole (100%/50% speed)</source>
        <comment>Selection_Mtr_01</comment>
        <translation>2-polig/4-polig (100 %/50 % Drehzahl)</translation>
    </message>
    <message>
        <source>4 pole/8 pole (100%/50% speed)</source>
        <comment>Selection_Mtr_02</comment>
        <translation>4-polig/8-polig (100 %/50 % Drehzahl)</translation>
    </message>
    <message>
        <source>4 pole/6 pole (100%/67% speed)</source>
        <comment>Selection_Mtr_03</comment>
        <translation>4-polig/6-polig (100 %/67 % Drehzahl)</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>Chart_Selection_DutyCycle</comment>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Power Required</source>
        <comment>Chart_Selection_Power</comment>
        <translation>Benötigte Leistung</translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <comment>Chart_Selection_Energy</comment>
        <translation>Energieverbrauch</translation>
    </message>
    <message>
        <source>Simple Payback</source>
        <comment>Chart_Selection_Payback</comment>
        <translation>Einfache Amortisation</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Flow_Caption</comment>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Check:</source>
        <comment>Check_Word</comment>
        <translation>Prüfung:</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>Control_Word</comment>
        <translation>Regelkurve</translation>
    </message>
    <message>
        <source>Surge</source>
        <comment>Surge_Word</comment>
        <translation>Pumpgrenze</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>Drive_Word</comment>
        <translation>FU</translation>
    </message>
    <message>
        <source>Power Required</source>
        <comment>PowerRequired_Title</comment>
        <translation>Benötigte Leistung</translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <comment>AnnualEnergy_Title</comment>
        <translation>Jährlicher Energiebedarf</translation>
    </message>
    <message>
        <source>Payback</source>
        <comment>Payback_Title</comment>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>DutyCycle_Title</comment>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source> Hrs</source>
        <comment>Hours_Suffix</comment>
        <translation> Std.</translation>
    </message>
    <message>
        <source> Hrs/Year</source>
        <comment>HoursPerYear_Suffix</comment>
        <translation> Std./Jahr</translation>
    </message>
    <message>
        <source>Phone: </source>
        <comment>Phone_Prefix</comment>
        <translation>Telefon: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <comment>Fax_Prefix</comment>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>E-Mail: </source>
        <comment>EMail_Prefix</comment>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <comment>OpenDialog_Title</comment>
        <translation>Analyse öffnen</translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <comment>SaveDialog_Title</comment>
        <translation>Analyse speichern unter...</translation>
    </message>
</context>
<context>
    <name>AnalysisSafeguards</name>
    <message>
        <source>&quot;%1&quot; is not a number in the notation in force. Please type it as %2: &quot;%3&quot; before the decimals, &quot;%4&quot; between the thousands, nothing else.</source>
        <comment>NotANumber</comment>
        <translation>&quot;%1&quot; ist in der eingestellten Zahlenschreibweise keine Zahl. Bitte geben Sie sie wie %2 ein: &quot;%3&quot; vor den Dezimalstellen, &quot;%4&quot; zwischen den Tausendern, sonst nichts.</translation>
    </message>
    <message>
        <source>Please fill out these fields before saving the analysis; an empty field would be saved as 0:</source>
        <comment>EmptyFieldsBeforeSave</comment>
        <translation>Bitte füllen Sie diese Felder aus, bevor Sie die Analyse speichern; ein leeres Feld würde als 0 gespeichert:</translation>
    </message>
    <message>
        <source> has been changed by another program or window since this analysis was opened or saved. Do you want to replace it with this analysis?</source>
        <comment>FileChangedOnDisk</comment>
        <translation> wurde von einem anderen Programm oder Fenster geändert, seit diese Analyse geöffnet oder gespeichert wurde. Wollen Sie die Datei durch diese Analyse ersetzen?</translation>
    </message>
    <message>
        <source>The file holds no value for these fields; they show their default values. Please check them before you use the analysis:</source>
        <comment>FieldsTookDefaults</comment>
        <translation>Die Datei enthält für diese Felder keinen Wert; sie zeigen ihre Vorgabewerte. Bitte prüfen Sie sie, bevor Sie die Analyse verwenden:</translation>
    </message>
</context>
</TS>
