[Plaxium]
Action=NewAccount
Server=www.plaxium.com
