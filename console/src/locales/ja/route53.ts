// Amazon Route 53 キット の日本語テキスト。
const route53: Record<string, string> = {
  Route53ResourceRequiredMessage: 'ホストゾーンを選択し、ホスト名を入力して、レコードが保持するアドレスの IP アドレスリソースを選択してください。',
  Route53DomainName: 'ドメイン名',
  Route53TipsDomainName: 'A レコードを保持するホストゾーン。',
  Route53NoDomainChoices: 'ホストゾーンが見つかりません。',
  Route53HostName: 'ホスト名',
  Route53TipsHostName: 'ドメイン内でのレコードのホスト名。',
  Route53IpResource: '仮想 IP アドレスリソースのタグ',
  Route53TipsIpResource: 'レコードが保持するアドレスの IP アドレスリソース。',
  Route53NoIpResourceChoices: 'IP アドレスリソースが見つかりません。',
  Route53TipsResourceTag: 'クラスター内での Amazon Route 53 リソースの名前。',
  Route53CreateConfirmMessage: 'この設定で Amazon Route 53 リソースを作成しますか?',
};

export default route53;
