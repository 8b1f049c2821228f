// German texts of the create resource hierarchy wizard.
const createWizard: Record<string, string> = {
  SelectServerAndRecoveryKit: 'Server und Recovery Kit auswählen',
  RequiredSetting: 'Erforderliche Einstellungen',
  InProgress: 'Wird ausgeführt...',
  CreateResourceSuccess: 'Die Ressourcenhierarchie wurde erstellt.',
  CreateResourceFailed: 'Die Ressourcenhierarchie konnte nicht erstellt werden.',
  CreateAnotherResource: 'Weitere Ressourcenhierarchie erstellen',
  CreateResourceCancelMessage1: 'Die Ressourcenhierarchie wurde noch nicht erstellt.',
  CreateResourceCancelMessage2: 'Möchten Sie abbrechen? Die eingegebenen Werte werden verworfen.',
};

export default createWizard;
