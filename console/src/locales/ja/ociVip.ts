// OCI 仮想 IP キット の日本語テキスト。
const ociVip: Record<string, string> = {
  OciVip_CreateMessage: '仮想 IP アドレスを入力し、それを受け取る VNIC のネットワークインターフェースを選択してください。',
  OciVip_IPAddress: 'IP アドレス',
  OciVip_Tips_IPAddress: 'サーバーの VNIC 間を移動する IPv4 アドレス。',
  OciVip_IPAddressIsInvalidFormat: 'IP アドレスの形式が正しくありません。',
  OciVip_NetworkInterface: 'ネットワークインターフェース',
  OciVip_Tips_NetworkInterface: 'アドレスを受け取る VNIC のネットワークインターフェース。',
  OciVip_NotFoundDevice: '{ipaddr} に対応するネットワークインターフェースが見つかりません。',
  OciVip_Tips_ResourceTag: 'クラスター内での OCI 仮想 IP リソースの名前。',
  OciVip_CreateConfirmMessage: 'この設定で OCI 仮想 IP リソースを作成しますか?',
  OciVip_IPAddressUneditable: 'IP アドレス (編集不可)',
  OciVip_Tips_IPAddressUneditable: 'テンプレートリソースのアドレスです。すべてのサーバーで同じです。',
  OciVip_OciVipConfiguration: 'OCI 仮想 IP 設定',
  OciVip_IPAddressInfo: 'リソースが保護する仮想 IP アドレス。',
  OciVip_NetworkInterfaceInfo: 'このサーバーで、アドレスを持つ VNIC のネットワークインターフェース。',
  OciVip_VNIC: 'VNIC ID',
  OciVip_VNICInfo: 'このサーバーでアドレスが割り当てられる VNIC の OCID。',
};

export default ociVip;
