# Menu 1: the tree screen. Menu 26: the file screen.
MENU 1
  POPUP "ﾌｧｲﾙ(<1E>F<1F>ﾌ)"
    MENUITEM "ファイルを検索(<1E>F<1F>ﾌ)..." 107
    MENUITEM "ツリーのファイル出力(<1E>T<1F>ﾂ)..." 163
    MENUITEM "フロッピーのセットアップを起動(<1E>S<1F>ｾ)" 165
    MENUITEM SEPARATOR
    MENUITEM "ファイル名を指定して実行(<1E>R<1F>ｼ)..." 164
    MENUITEM SEPARATOR
    MENUITEM "NUV for Windowsの終了(<1E>X<1F>ｵ)" 24340
  END
  POPUP "ﾂﾘｰ(<1E>T<1F>ﾂ)"
    MENUITEM "ドライブの変更(<1E>L<1F>ﾚ)..." 102
    MENUITEM "検索レベルの変更(<1E>V<1F>ｹ)..." 101
    MENUITEM SEPARATOR
    MENUITEM "ディレクトリ獲得方法の設定(<1E>S<1F>ｾ)..." 111
    MENUITEM SEPARATOR
    MENUITEM "現ドライブの再検索(<1E>R<1F>ｻ)" 110
  END
  POPUP "ﾃﾞｨﾚｸﾄﾘ(<1E>D<1F>ﾃ)"
    MENUITEM "ディレクトリのコピー(<1E>C<1F>ｺ)..." 109
    MENUITEM "ディレクトリの削除(<1E>D<1F>ｻ)..." 113
    MENUITEM "ディレクトリの作成(<1E>M<1F>ﾒ)..." 112
    MENUITEM "ディレクトリ名の変更(<1E>R<1F>ﾘ)..." 106
  END
  POPUP "表示設定(<1E>V<1F>ﾋ)"
    MENUITEM "表示状態の設定(<1E>V<1F>ﾋ)..." 108
    MENUITEM "表示フォントの設定(<1E>F<1F>ﾌ)..." 161
  END
  POPUP "その他(<1E>O<1F>ｿ)"
    MENUITEM "オプション設定(<1E>O<1F>ｵ)..." 116
    MENUITEM "動作キーの変更(<1E>K<1F>ｷ)..." 124
    MENUITEM "コントロールパネルの起動(<1E>C<1F>ｺ)" 126
    MENUITEM "サウンドの設定(<1E>S<1F>ｻ)..." 162
  END
  POPUP "ﾍﾙﾌﾟ(<1E>H<1F>ﾍ)"
    MENUITEM "目次(<1E>C<1F>ｻ)" 154
    MENUITEM "拡張ヘルプ目次(<1E>E<1F>ｶ)" 156
    MENUITEM "ヘルプの使い方(<1E>H<1F>ﾍ)" 155
    MENUITEM SEPARATOR
    MENUITEM "バージョン情報(<1E>A<1F>ｱ)..." 103
  END
END

MENU 26
  POPUP "ﾌｧｲﾙ(<1E>F<1F>ﾌ)"
    MENUITEM "ﾌｧｲﾙのｺﾋﾟｰ(<1E>C<1F>ｺ)..." 109
    MENUITEM "ﾌｧｲﾙの移動(<1E>M<1F>ｲ)..." 131
    MENUITEM "ﾌｧｲﾙの削除(<1E>D<1F>ｻ)..." 113
    MENUITEM "ﾌｧｲﾙ名の変更(<1E>R<1F>ﾘ)..." 106
    MENUITEM "ﾌｧｲﾙ属性の変更(<1E>A<1F>ｱ)..." 117
    MENUITEM "ﾌｧｲﾙの実行(<1E>E<1F>ｼ)" 118
    MENUITEM "ﾌｧｲﾙの表示(<1E>T<1F>ﾋ)..." 46
    MENUITEM "ﾌｧｲﾙの編集(<1E>I<1F>ｴ)" 129
    MENUITEM "ﾋﾞｭｱｰの起動(<1E>V<1F>ﾕ)..." 132
    MENUITEM "LHAファイルの操作(<1E>L<1F>ｴ)..." 125
    MENUITEM "新規LHAファイルの操作(<1E>H<1F>ｷ)..." 134
    MENUITEM "ファイルの再検索(<1E>F<1F>ﾌ)" 110
    MENUITEM SEPARATOR
    MENUITEM "ﾂﾘｰ画面に戻る(<1E>N<1F>ﾓ)" 119
    MENUITEM SEPARATOR
    MENUITEM "NUV for Windowsの終了(<1E>X<1F>ｼ)" 24340
  END
  POPUP "検索(<1E>S<1F>ｹ)"
    MENUITEM "ﾌｧｲﾙのﾏｰｸ(<1E>M<1F>ﾏ)..." 41
    MENUITEM "ﾌｧｲﾙのｿｰﾄ(<1E>S<1F>ｿ)..." 120
    MENUITEM "ﾌｧｲﾙのｸﾞﾙｰﾌﾟ(<1E>G<1F>ｸ)..." 121
    MENUITEM "全ﾌｧｲﾙのﾏｰｸ(<1E>A<1F>ｾ)" 128
  END
  POPUP "その他(<1E>O<1F>ｿ)"
    MENUITEM "関連付け(<1E>S<1F>ｶ)..." 123
    MENUITEM "表示ファイル属性設定(<1E>J<1F>ｼ)..." 122
    MENUITEM "動作キーの変更(<1E>K<1F>ｷ)..." 124
    MENUITEM "起動するエディタの設定(<1E>E<1F>ｴ)..." 130
    MENUITEM "起動するビュアーの設定(<1E>V<1F>ﾋ)..." 133
    MENUITEM "コントロールパネルの起動(<1E>C<1F>ｺ)" 126
  END
  POPUP "ﾍﾙﾌﾟ(<1E>H<1F>ﾍ)"
    MENUITEM "目次(<1E>I<1F>ｻ)" 154
    MENUITEM "拡張ヘルプ目次(<1E>E<1F>ｶ)" 156
    MENUITEM "ヘルプの使い方(<1E>H<1F>ﾍ)" 155
    MENUITEM SEPARATOR
    MENUITEM "バージョン情報(<1E>A<1F>ｱ)..." 103
  END
END
