// Amazon EC2 キット の日本語テキスト。
const ec2: Record<string, string> = {
  CommEc2_CreateMessage: 'リソースがアドレスを移動する方法を選択してください: Elastic IP、またはルートテーブルのエントリー。',
  CommEc2_ResourceType: 'リソースタイプ',
  CommEc2_Tips_ResourceType: 'Elastic IP は Elastic IP アドレスをこのサーバーのインターフェースへ移動します。ルートテーブルは IP アドレスリソースのルートテーブルエントリーをこのサーバーへ向けます。',
  CommEc2_ElasticIP: 'Elastic IP',
  CommEc2_RouteTable: 'ルートテーブル',
  CommEc2_UnknownType: '不明なタイプ',
  CommEc2_Device: 'ネットワークインターフェース',
  CommEc2_Tips_Device: 'Elastic IP を関連付けるネットワークインターフェース。',
  CommEc2_EIP: 'Elastic IP',
  CommEc2_Tips_EIP: 'リソースが保護する Elastic IP アドレス。',
  CommEc2_IpResource: 'IP アドレスリソース',
  CommEc2_Tips_IpResource: 'ルートテーブルがサービス中のサーバーへ送るアドレスを持つ IP アドレスリソース。',
  CommEc2_CreateConfirmMessage: 'この設定で Amazon EC2 リソースを作成しますか?',
  CommEc2_Tips_Extend_tag: 'Amazon EC2 リソースは、すべてのサーバーでテンプレートリソースのタグを使います。',
};

export default ec2;
