<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GuiPrompter</name>
    <message>
        <source>Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program setup dialog is not available in this version; the options in force are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::AboutDialog</name>
    <message>
        <source>About / Contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimates the energy and the money an HVAC fan or pump saves when a variable-speed drive controls its flow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::ApplicationSelectionDialog</name>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Energy Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Energy Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::ComparisonPage</name>
    <message>
        <source>Restore Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Speed Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor efficiency at high speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor efficiency at low speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at full speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at reduced speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stopped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial and Annual Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other 3:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::CustomerPage</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepared for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address (line 2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City, State, Zip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::EmailReportDialog</name>
    <message>
        <source>E-mail Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Subject:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::EnergyPage</name>
    <message>
        <source>Flow (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (Hrs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh/Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Graphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::GraphPages</name>
    <message>
        <source>1 Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Energy Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::IntroductionScreen</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An energy analysis is worked through in seven steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Customer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select Comparison System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Initial and Annual Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Energy Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Energy Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Save, Print, E-mail or Export Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show introduction screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue to Step 1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::MainWindow</name>
    <message>
        <source>Project name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Analysis: Fan Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Analysis: Pump Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy &amp;Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents and Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About / Contact us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calculator program was found on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::MatrixViewDialog</name>
    <message>
        <source>Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of design flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::ReportPreviewDialog</name>
    <message>
        <source>Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;revious Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::ReportStepPage</name>
    <message>
        <source>Charts in the Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::SavingsPage</name>
    <message>
        <source>Individual System Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Costs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Energy Costs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Yearly Costs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Cost Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive System Inc. Initial Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly Energy Cost Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Yearly Cost Savings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Payback:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payback Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::SetupOverviewDialog</name>
    <message>
        <source>Program setup overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this overview before start of a new analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::StartScreen</name>
    <message>
        <source>New Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Analysis as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy savings of variable-speed drives for HVAC fans and pumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a fan or pump analysis, or open a saved one, from the commands on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvek Website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::StepPages</name>
    <message>
        <source>1. Customer Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3./4. Comparison and Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Energy Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Energy Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Energy Analysis Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wattmere::SystemDataPage</name>
    <message>
        <source>Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours per Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per Week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks per Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per kWh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Incentive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive Cost:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaft Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Flow:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Point Static Head:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed Pressure Drop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back to Step 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At peak efficiency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back to Advanced Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
