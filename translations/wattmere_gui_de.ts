<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>wattmere::AboutDialog</name>
    <message>
        <source>About / Contact us</source>
        <translation>Info / Kontakt</translation>
    </message>
    <message>
        <source>Estimates the energy and the money an HVAC fan or pump saves when a variable-speed drive controls its flow.</source>
        <translation>Ermittelt, wie viel Energie und Geld ein HLK-Ventilator oder eine HLK-Pumpe einspart, wenn ein Frequenzumrichter (FU) den Förderstrom regelt.</translation>
    </message>
</context>
<context>
    <name>wattmere::ApplicationSelectionDialog</name>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation>Bitte wählen Sie:</translation>
    </message>
    <message>
        <source>Fan Application Energy Analysis</source>
        <translation>Energieanalyse Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application Energy Analysis</source>
        <translation>Energieanalyse Pumpenanwendung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>wattmere::CompanyLogoDialog</name>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Maximum size 250 x 100 pixels</source>
        <translation>Höchstens 250 x 100 Pixel</translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation>Datei &amp;wählen</translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation>Grafikdatei wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation>Hier klicken zum Abbrechen</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Enhanced metafiles</source>
        <translation>Erweiterte Metadateien</translation>
    </message>
    <message>
        <source>Windows metafiles</source>
        <translation>Windows-Metadateien</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>The picture could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>wattmere::ComparisonPage</name>
    <message>
        <source>Restore Default Values</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Select Comparison System</source>
        <translation>Vergleichssystem wählen</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>2 Speed Motor</source>
        <translation>2-Stufen-Motor</translation>
    </message>
    <message>
        <source>Motor efficiency at high speed:</source>
        <translation>Motorwirkungsgrad hohe Drehzahl:</translation>
    </message>
    <message>
        <source>Motor efficiency at low speed:</source>
        <translation>Motorwirkungsgrad niedrige Drehzahl:</translation>
    </message>
    <message>
        <source>Time at full speed:</source>
        <translation>Zeit bei voller Drehzahl:</translation>
    </message>
    <message>
        <source>Time at reduced speed:</source>
        <translation>Zeit bei verminderter Drehzahl:</translation>
    </message>
    <message>
        <source>Time stopped:</source>
        <translation>Zeit im Stillstand:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Initial and Annual Costs</source>
        <translation>Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>Comparison System</source>
        <translation>Vergleichssystem</translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation>FU-System</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Initial Costs</source>
        <translation>Anschaffungskosten</translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation>Installation:</translation>
    </message>
    <message>
        <source>Startup:</source>
        <translation>Inbetriebnahme:</translation>
    </message>
    <message>
        <source>Equipment:</source>
        <translation>Ausrüstung:</translation>
    </message>
    <message>
        <source>Other 1:</source>
        <translation>Sonstige 1:</translation>
    </message>
    <message>
        <source>Other 2:</source>
        <translation>Sonstige 2:</translation>
    </message>
    <message>
        <source>Annual Costs</source>
        <translation>Jahreskosten</translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation>Wartung:</translation>
    </message>
    <message>
        <source>Other 3:</source>
        <translation>Sonstige 3:</translation>
    </message>
    <message>
        <source>Help on Costs</source>
        <translation>Hilfe zu den Kosten</translation>
    </message>
</context>
<context>
    <name>wattmere::CustomerPage</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Prepared for</source>
        <translation>Erstellt für</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Firma :</translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation>Adresse 1:</translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation>Adresse 2:</translation>
    </message>
    <message>
        <source>City / State / Zip :</source>
        <translation>PLZ / Ort :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone number :</source>
        <translation>Telefonnummer :</translation>
    </message>
    <message>
        <source>Fax number :</source>
        <translation>Faxnummer :</translation>
    </message>
    <message>
        <source>E-Mail Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>wattmere::EmailReportDialog</name>
    <message>
        <source>E-mail Report</source>
        <translation>Bericht per E-Mail senden</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;An:</translation>
    </message>
    <message>
        <source>&amp;Subject:</source>
        <translation>&amp;Betreff:</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Nachricht:</translation>
    </message>
    <message>
        <source>Create e-mail</source>
        <translation>E-Mail erstellen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>wattmere::EnergyPage</name>
    <message>
        <source>Flow (%)</source>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Time (Hrs)</source>
        <translation>Zeit (Std.)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>FU</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>kWh/Year</source>
        <translation>kWh/Jahr</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Yearly Energy</source>
        <translation>Jahresenergie</translation>
    </message>
    <message>
        <source>Power Graphs</source>
        <translation>Leistungsdiagramme</translation>
    </message>
    <message>
        <source>Annual Energy Graphs</source>
        <translation>Jahresenergiediagramme</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>wattmere::GraphPages</name>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>2 Years</source>
        <translation>2 Jahre</translation>
    </message>
    <message>
        <source>3 Years</source>
        <translation>3 Jahre</translation>
    </message>
    <message>
        <source>4 Years</source>
        <translation>4 Jahre</translation>
    </message>
    <message>
        <source>5 Years</source>
        <translation>5 Jahre</translation>
    </message>
    <message>
        <source>Years shown:</source>
        <translation>Angezeigte Jahre:</translation>
    </message>
    <message>
        <source>Power Required</source>
        <translation>Leistungsbedarf</translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <translation>Jährlicher Energiebedarf</translation>
    </message>
    <message>
        <source>Payback</source>
        <translation>Amortisation</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>wattmere::IntroductionScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>An energy analysis is worked through in seven steps:</source>
        <translation>Eine Energieanalyse durchläuft sieben Schritte:</translation>
    </message>
    <message>
        <source>1. Customer Information</source>
        <translation>1. Kundendaten</translation>
    </message>
    <message>
        <source>2. System Data</source>
        <translation>2. Anlagendaten</translation>
    </message>
    <message>
        <source>3. Select Comparison System</source>
        <translation>3. Vergleichssystem wählen</translation>
    </message>
    <message>
        <source>4. Initial and Annual Costs</source>
        <translation>4. Anschaffungs- und Jahreskosten</translation>
    </message>
    <message>
        <source>5. Energy Calculations</source>
        <translation>5. Energieberechnung</translation>
    </message>
    <message>
        <source>6. Energy Savings</source>
        <translation>6. Energieeinsparung</translation>
    </message>
    <message>
        <source>7. Save, Print, E-mail or Export Analysis Report</source>
        <translation>7. Analysebericht speichern, drucken, mailen oder exportieren</translation>
    </message>
    <message>
        <source>Show introduction screen</source>
        <translation>Einführungsbildschirm anzeigen</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Analysis</source>
        <translation>Analyse a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Continue to Step 1.</source>
        <translation>&amp;Weiter zu Schritt 1.</translation>
    </message>
</context>
<context>
    <name>wattmere::MainWindow</name>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Energy Analysis: Fan Application</source>
        <translation>Energieanalyse: Ventilator</translation>
    </message>
    <message>
        <source>Energy Analysis: Pump Application</source>
        <translation>Energieanalyse: Pumpe</translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation>Analyse öffnen</translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation>Analyse speichern</translation>
    </message>
    <message>
        <source>Program setup</source>
        <translation>Programmeinrichtung</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Analysis</source>
        <translation>Analyse ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation>Analyse &amp;speichern</translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation>Analyse speichern unter...</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinrichtung</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Energy &amp;Analysis</source>
        <translation>Energie&amp;analyse</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Analyse Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Analyse Pumpenanwendung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Curve Data</source>
        <translation>Kennliniendaten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation>Inhalt und Index</translation>
    </message>
    <message>
        <source>Visit our website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>About / Contact us</source>
        <translation>Info / Kontakt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help pages could not be opened.</source>
        <translation>Die Hilfeseiten konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No calculator program was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Taschenrechnerprogramm gefunden.</translation>
    </message>
</context>
<context>
    <name>wattmere::MatrixViewDialog</name>
    <message>
        <source>Curve Data</source>
        <translation>Kennliniendaten</translation>
    </message>
    <message>
        <source>% of design flow</source>
        <translation>% Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Druck</translation>
    </message>
</context>
<context>
    <name>wattmere::PropertiesDialog</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>1: Preferences</source>
        <translation>1: Voreinstellungen</translation>
    </message>
    <message>
        <source>2: Report Layout</source>
        <translation>2: Berichtslayout</translation>
    </message>
    <message>
        <source>3: Engineering Units</source>
        <translation>3: Technische Einheiten</translation>
    </message>
    <message>
        <source>4. Currency</source>
        <translation>4. Währung</translation>
    </message>
    <message>
        <source>5. Unit Notation</source>
        <translation>5. Zahlenschreibweise</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Speichern und schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Program Preferences:</source>
        <translation>Programmeinstellungen:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Introduction screen</source>
        <translation>Einführungsbildschirm</translation>
    </message>
    <message>
        <source>Show program setup overview before start of a new analysis</source>
        <translation>Übersicht der Programmeinrichtung vor jeder neuen Analyse zeigen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>* Can only be changed from the main menu</source>
        <translation>* Nur über das Hauptmenü änderbar</translation>
    </message>
    <message>
        <source>Custom Logo Filename</source>
        <translation>Datei des eigenen Logos</translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation>&amp;Firmenlogo ansehen/wählen</translation>
    </message>
    <message>
        <source>View/Select Company Logo</source>
        <translation>Firmenlogo ansehen/wählen</translation>
    </message>
    <message>
        <source>Your company logo will be displayed/printed in the upper left section on the report (in block #1).</source>
        <translation>Ihr Firmenlogo erscheint im Bericht oben links (in Block 1).</translation>
    </message>
    <message>
        <source>Company Address Information:</source>
        <translation>Firmenanschrift:</translation>
    </message>
    <message>
        <source>Company address information will be displayed/printed in block #2.</source>
        <translation>Die Firmenanschrift erscheint im Bericht in Block 2.</translation>
    </message>
    <message>
        <source>Customer address information will be displayed/printed in block #3.</source>
        <translation>Die Kundenanschrift erscheint im Bericht in Block 3.</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Prepared by information will be displayed/printed in block #4.</source>
        <translation>Die Angaben unter „Erstellt von“ erscheinen im Bericht in Block 4.</translation>
    </message>
    <message>
        <source>Engineering units:</source>
        <translation>Technische Einheiten:</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Ventilatoranwendung</translation>
    </message>
    <message>
        <source> Pressure Units </source>
        <translation> Druckeinheiten </translation>
    </message>
    <message>
        <source> Flow Units </source>
        <translation> Volumenstromeinheiten </translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source> Units </source>
        <translation> Einheiten </translation>
    </message>
    <message>
        <source>Program Currency</source>
        <translation>Programmwährung</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Britisches Pfund</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Benutzerdefinierte Währung</translation>
    </message>
    <message>
        <source>Program number notation</source>
        <translation>Zahlenschreibweise des Programms</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Based on control panel settings.</source>
        <translation>Nach den Ländereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>Use comma to indicate thousands and point to indicate start of decimals.</source>
        <translation>Komma als Tausendertrennzeichen, Punkt vor den Nachkommastellen.</translation>
    </message>
    <message>
        <source>Use point to indicate thousands and comma to indicate start of decimals.</source>
        <translation>Punkt als Tausendertrennzeichen, Komma vor den Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>wattmere::ReportCommands</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
</context>
<context>
    <name>wattmere::ReportPreviewDialog</name>
    <message>
        <source>Energy Analysis Report</source>
        <translation>Energieanalysebericht</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Seitenbreite</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation>V&amp;orherige Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>wattmere::ReportStepPage</name>
    <message>
        <source>Charts in the Report</source>
        <translation>Diagramme im Bericht</translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation>Energieanalysebericht</translation>
    </message>
    <message>
        <source>View Energy Analysis Report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Print Energy Analysis Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Export Energy Analysis Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>E-mail Energy Analysis Report</source>
        <translation>Bericht per E-Mail senden</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Edit Report</source>
        <translation>Bericht &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation>&amp;Analyse speichern</translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>wattmere::SavingsPage</name>
    <message>
        <source>Individual System Costs</source>
        <translation>Kosten der einzelnen Systeme</translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation>FU-System</translation>
    </message>
    <message>
        <source>Initial Costs:</source>
        <translation>Anschaffungskosten:</translation>
    </message>
    <message>
        <source>Yearly Energy Costs:</source>
        <translation>Energiekosten pro Jahr:</translation>
    </message>
    <message>
        <source>Other Yearly Costs:</source>
        <translation>Sonstige Kosten pro Jahr:</translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation>FU-Kosten:</translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <translation>Kostenvergleich FU-System</translation>
    </message>
    <message>
        <source>Drive System Inc. Initial Cost:</source>
        <translation>Mehrkosten FU-System:</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation>Energiesparprämie:</translation>
    </message>
    <message>
        <source>Yearly Energy Cost Savings:</source>
        <translation>Energiekosteneinsparung/Jahr:</translation>
    </message>
    <message>
        <source>Other Yearly Cost Savings:</source>
        <translation>Sonstige Einsparung/Jahr:</translation>
    </message>
    <message>
        <source>Simple Payback:</source>
        <translation>Amortisationszeit:</translation>
    </message>
    <message>
        <source>Payback Graph</source>
        <translation>Amortisationsdiagramm</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>wattmere::SetupOverviewDialog</name>
    <message>
        <source>Program setup overview</source>
        <translation>Übersicht Programmeinrichtung</translation>
    </message>
    <message>
        <source>Current Program Setup</source>
        <translation>Aktuelle Programmeinrichtung</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation>Analyse Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Volumenstrom:</translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation>Analyse Pumpenanwendung</translation>
    </message>
    <message>
        <source>Show this overview before start of a new analysis.</source>
        <translation>Diese Übersicht vor jeder neuen Analyse anzeigen.</translation>
    </message>
    <message>
        <source>Change setup</source>
        <translation>Einrichtung ändern</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>wattmere::StartScreen</name>
    <message>
        <source>New Analysis</source>
        <translation>Neue Analyse</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Ventilatoranwendung</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Analysis Reports</source>
        <translation>Analyseberichte</translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation>Analyse öffnen</translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation>Analyse speichern</translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation>Analyse speichern unter...</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinrichtung</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Energy savings of variable-speed drives for HVAC fans and pumps</source>
        <translation>Energieeinsparung mit Frequenzumrichtern an HLK-Ventilatoren und -Pumpen</translation>
    </message>
    <message>
        <source>Start a fan or pump analysis, or open a saved one, from the commands on the left.</source>
        <translation>Starten Sie links eine Ventilator- oder Pumpenanalyse oder öffnen Sie eine gespeicherte Analyse.</translation>
    </message>
    <message>
        <source>Orvek Website</source>
        <translation>Orvek-Website</translation>
    </message>
</context>
<context>
    <name>wattmere::StepPages</name>
    <message>
        <source>Customer Information</source>
        <translation>Kundendaten</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Anlagendaten</translation>
    </message>
    <message>
        <source>Comparison and Costs</source>
        <translation>Vergleich und Kosten</translation>
    </message>
    <message>
        <source>Energy Calculations</source>
        <translation>Energieberechnung</translation>
    </message>
    <message>
        <source>Energy Savings</source>
        <translation>Energieeinsparung</translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation>Energieanalysebericht</translation>
    </message>
</context>
<context>
    <name>wattmere::SystemDataPage</name>
    <message>
        <source>Running Time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Hours per Day:</source>
        <translation>Stunden pro Tag:</translation>
    </message>
    <message>
        <source>Days per Week:</source>
        <translation>Tage pro Woche:</translation>
    </message>
    <message>
        <source>Weeks per Year:</source>
        <translation>Wochen pro Jahr:</translation>
    </message>
    <message>
        <source>Operating time:</source>
        <translation>Betriebsstunden:</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Cost per kWh:</source>
        <translation>Kosten pro kWh:</translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation>Energiesparprämie:</translation>
    </message>
    <message>
        <source>AC Motor</source>
        <translation>Drehstrommotor</translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency:</source>
        <translation>Motorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Drive Power:</source>
        <translation>FU-Leistung:</translation>
    </message>
    <message>
        <source>Drive Efficiency:</source>
        <translation>FU-Wirkungsgrad:</translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation>FU-Kosten:</translation>
    </message>
    <message>
        <source>Design Point</source>
        <translation>Auslegungspunkt</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Abgeleitet</translation>
    </message>
    <message>
        <source>Design Head:</source>
        <translation>Auslegungsdruck:</translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <translation>Wellenleistung:</translation>
    </message>
    <message>
        <source>Design Efficiency:</source>
        <translation>Auslegungswirkungsgrad:</translation>
    </message>
    <message>
        <source>Design Flow:</source>
        <translation>Auslegungsvolumenstrom:</translation>
    </message>
    <message>
        <source>Set Point Static Head:</source>
        <translation>Sollwert statischer Druck:</translation>
    </message>
    <message>
        <source>Removed Pressure Drop:</source>
        <translation>Entfallener Druckverlust:</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Restore Default Values</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation>Volumenstrom (%)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Restore default values</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Go Back to Step 2.</source>
        <translation>&amp;Zurück zu Schritt 2.</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kennlinie</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Design point:</source>
        <translation>Auslegungspunkt:</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>At peak efficiency:</source>
        <translation>Im Bestpunkt:</translation>
    </message>
    <message>
        <source>Additional point:</source>
        <translation>Zusätzlicher Punkt:</translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation>Wirkungsgrad (%)</translation>
    </message>
    <message>
        <source>Control Curve</source>
        <translation>Regelkennlinie</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>Startpunkt:</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>Endpunkt:</translation>
    </message>
    <message>
        <source>Zoom Graph</source>
        <translation>Diagramm vergrößern</translation>
    </message>
    <message>
        <source>&amp;Go Back to Advanced Mode</source>
        <translation>&amp;Zurück zum erweiterten Modus</translation>
    </message>
</context>
<context>
    <name>SplashPicture</name>
    <message>
        <source>Energy savings of variable-speed drives for HVAC fans and pumps</source>
        <translation>Energieeinsparung durch Frequenzumrichter an Ventilatoren und Pumpen der Gebäudetechnik</translation>
    </message>
</context>
</TS>
