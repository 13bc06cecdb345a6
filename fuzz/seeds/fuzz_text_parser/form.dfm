object Form1: TForm1
  Left = 192
  Top = 107
  Width = 837
  Height = 589
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold, fsItalic]
  OldCreateOrder = False
  PixelsPerInch = 96
  object StatusBar1: TStatusBar
    Panels = <>
  end
  object Panelcentral: TPanel
    Align = alClient
    OnResize = PanelcentralResize
    object MonthCalendar1: TMonthCalendar
      Date = 38282.4559287963
    end
    object PageControl1: TPageControl
      ActivePage = TabSheet1
      object TabSheet1: TTabSheet
        Caption = 'TabSheet1'
      end
    end
  end
end
